/*
 * Edits one merchant's prices at a time and holds the changes locally until they are saved. rules_
 * is what was read and edits_ what was changed over it; the table asks for both through callbacks,
 * so code that replaces either one then tells the table to redraw. Choosing a merchant raises
 * selection_, and the coroutines working for a merchant compare their own copy with it after a
 * wait, to notice that the choice has moved on. rulesShown keeps cell edits and the bulk tools
 * shut until the chosen merchant's rules are in.
 */
#include "features/admin/presentation/screens/merchant_pricing_screen.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/providers/regional_settings_provider.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/app_type.h"
#include "core/theme/theme_in_force.h"
#include "core/utils/friendly_error_message.h"
#include "core/utils/json_record_fields.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/placeholders/app_empty_view.h"
#include "core/widgets/placeholders/app_error_view.h"
#include "core/widgets/placeholders/app_loading_view.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/data/models/price_numbers.h"
#include "features/admin/data/repositories/merchant_pricing_repository.h"
#include "features/admin/presentation/pricing/merchant_pricing_sidebar.h"
#include "features/admin/presentation/pricing/merchant_pricing_table.h"
#include "features/admin/presentation/pricing/merchant_pricing_texts.h"
#include "features/admin/presentation/pricing/pricing_bulk_dialogs.h"
#include "features/admin/presentation/providers/merchant_terms_providers.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/shipment/presentation/providers/zone_providers.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QPointer>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QStackedWidget>

namespace tarvo {

namespace {

constexpr int sideBySideFrom = 720;
constexpr int sidebarWidth = 280;
constexpr int sidebarHeight = 260;
// These two are positions in panels_ and follow the order of its addWidget calls in the
// constructor.
constexpr int emptyPanel = 0;
constexpr int pricingPanelIndex = 1;
// These three are positions in rulesArea_ and follow the order of its addWidget calls in
// pricingPanel; reordering one side alone would show the wrong page.
constexpr int rulesLoadingPage = 0;
constexpr int rulesErrorPage = 1;
constexpr int rulesTablePage = 2;

// The sidebar beside the panel from 720 pixels of its own width, above it when narrower.
class PricingWorkArea : public QWidget {
public:
    // Both dividers are put in the layout for good and arrange hides the one that does not fit the
    // direction. The panel alone has a stretch factor, so it takes the room the sidebar leaves.
    PricingWorkArea(QWidget* sidebar, QWidget* panel) : sidebar_(sidebar) {
        layout_ = new QBoxLayout(QBoxLayout::LeftToRight, this);
        layout_->setContentsMargins(0, 0, 0, 0);
        layout_->setSpacing(0);
        across_ = new ThemeDivider(Qt::Vertical);
        down_ = new ThemeDivider(Qt::Horizontal);
        layout_->addWidget(sidebar);
        layout_->addWidget(across_);
        layout_->addWidget(down_);
        layout_->addWidget(panel, 1);
        arrange(true);
    }

protected:
    // The width tested is this widget's own, not the window's: at 720 the sidebar stands beside
    // the panel, at 719 above it.
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        arrange(width() >= sideBySideFrom);
    }

private:
    void arrange(bool wide) {
        layout_->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
        across_->setVisible(wide);
        down_->setVisible(!wide);
        // setFixedWidth and setFixedHeight set the minimum and the maximum together, so the limits
        // of the other axis must be released first. Without that a sidebar going from wide to
        // narrow would stay 280 pixels wide above the panel, and one going back would stay 260
        // high beside it.
        if (wide) {
            sidebar_->setMinimumHeight(0);
            sidebar_->setMaximumHeight(QWIDGETSIZE_MAX);
            sidebar_->setFixedWidth(sidebarWidth);
        } else {
            sidebar_->setMinimumWidth(0);
            sidebar_->setMaximumWidth(QWIDGETSIZE_MAX);
            sidebar_->setFixedHeight(sidebarHeight);
        }
    }

    QWidget* sidebar_;
    QBoxLayout* layout_;
    ThemeDivider* across_;
    ThemeDivider* down_;
};

}  // namespace

// An empty clock is replaced by the system time, so clock_ can be called without a check. The
// widgets are all built before the watches, retranslateUi and showSelection, which use them, and
// the merchants are loaded last because that touches the sidebar.
MerchantPricingScreen::MerchantPricingScreen(std::function<QDateTime()> clock, QWidget* parent)
    : ConsumerView(parent), clock_(clock ? std::move(clock) : [] { return QDateTime::currentDateTime(); }) {
    setObjectName(u"merchant-pricing-screen"_s);
    auto* header = new AppPageHeader;
    bindText(header, &AppPageHeader::setTitle, u"تسعير التجار"_s, u"Merchant Zone Pricing"_s);
    bindText(header, &AppPageHeader::setSubtitle, u"سعر شحن مخصص لكل منطقة أو مدينة لكل تاجر."_s,
             u"Configure custom zone-based shipping rates and COD fees per merchant."_s);
    header->setIcon(materialIcon(u"local_offer"_s, [] { return themeInForce().scheme.primary; }));

    sidebar_ = new MerchantPricingSidebar([this](const PricingMerchant& merchant) { selectMerchant(merchant); });
    auto* empty = withKey(new AppEmptyView(QString(), materialIcon(u"local_offer"_s, [] { return AppColors::textSubOn(); })),
                          u"merchant-pricing-empty"_s);
    bindText(empty, &AppEmptyView::setTitle, u"اختار تاجر من القايمة عشان تظبط أسعاره"_s,
             u"Select a merchant to configure pricing"_s);
    bindText(empty, &AppEmptyView::setMessage, u"تقدر تحط سعر شحن خاص لكل منطقة أو مدينة."_s,
             u"Define custom shipping rates, weight tiers, and COD fees per zone"_s);
    panels_ = new QStackedWidget;
    panels_->addWidget(empty);
    panels_->addWidget(pricingPanel());
    Column{header, Flex{1, new PricingWorkArea(sidebar_, panels_)}}.attachTo(this);

    // A value that comes with an error counts as no profile, and companyId then yields nothing.
    watch(userProfileProvider, [this](const AsyncValue<std::optional<UserProfile>>& value) {
        profile_ = value.hasValue() && !value.hasError() ? value.value() : std::nullopt;
    });
    watch(regionalSettingsProvider, [this](const auto&) { table_->relabel(); });
    retranslateUi();
    showSelection();
    launch(loadMerchants(), "Loading the pricing merchants");
}

// Creates the title, phone, buttons, error view and table that the show methods and retranslateUi
// use without null checks, so it has to run before any of them.
QWidget* MerchantPricingScreen::pricingPanel() {
    title_ = new ThemedText(
        u"merchant-pricing-title"_s,
        [] {
            TextStyle style = AppType::cardTitle();
            style.fontWeight = 800;
            return style;
        },
        2);
    phone_ = new ThemedText(u"merchant-pricing-phone"_s, [] { return AppType::secondary(); });
    // A phone number reads from left to right even when the page around it is laid out for Arabic.
    phone_->setLayoutDirection(Qt::LeftToRight);
    copy_ = withKey(new AppButton(
                        QString(), [this] { launch(copyFromMerchant(), "Copying pricing rules"); },
                        AppButtonVariant::secondary),
                    u"merchant-pricing-copy"_s);
    bindText(copy_, u"نسخ من تاجر"_s, u"Copy from Merchant"_s);
    copy_->setIcon(materialIcon(u"content_copy"_s, [] { return themeInForce().scheme.primary; }));
    uniform_ = withKey(new AppButton(
                           QString(), [this] { launch(applyUniformPricing(), "Applying uniform pricing"); },
                           AppButtonVariant::secondary),
                       u"merchant-pricing-uniform"_s);
    bindText(uniform_, u"سعر واحد للكل"_s, u"Uniform Pricing"_s);
    uniform_->setIcon(materialIcon(u"tune"_s, [] { return themeInForce().scheme.primary; }));
    save_ = withKey(new AppButton(
                        QString(), [this] { launch(saveAllRules(), "Saving pricing rules"); }, AppButtonVariant::primary),
                    u"merchant-pricing-save"_s);
    save_->setIcon(materialIcon(u"save"_s, [] { return AppPalette::white; }));

    auto* rulesLoading = withKey(new AppLoadingView, u"merchant-pricing-rules-loading"_s);
    bindText(rulesLoading, &AppLoadingView::setMessage, u"جاري تحميل التسعير"_s, u"Loading pricing rules"_s);
    // Retrying keeps the current selection_, as the merchant has not changed. Passing no edits
    // loses nothing: this page appears when the merchant's rules were never read, and until they
    // are, editCell and the bulk tools refuse to add any.
    rulesError_ = withKey(new AppErrorView(QString(),
                                           [this] {
                                               if (selectedId_)
                                                   launch(loadPricingRules(*selectedId_, selection_, {}),
                                                          "Loading pricing rules");
                                           }),
                          u"merchant-pricing-rules-error"_s);
    // The callbacks read rules_ and edits_ at the moment they are called, so the table gets the
    // current state after a showValues without being handed the lists again.
    table_ = new MerchantPricingTable(
        {.ruleFor = [this](const QString& key) { return pricingRuleFor(rules_, edits_, key); },
         .marked = [this](const QString& key) { return edits_.isMarked(key); },
         .edited = [this](const PricingRow& row, const char* field, const QString& text) { editCell(row, field, text); }});
    rulesArea_ = new QStackedWidget;
    rulesArea_->addWidget(rulesLoading);
    rulesArea_->addWidget(rulesError_);
    rulesArea_->addWidget(table_);
    // The zones wrap the whole rules area: until the zone list is there, its own loading view
    // stands in place of the rules pages.
    auto* zones = withKey(new AsyncValueView(zonesProvider, rulesArea_,
                                             {.show = [this](const QList<Zone>& list) { table_->setRows(pricingRows(list)); },
                                              .loading = bilingual(u"جاري تحميل المناطق"_s, u"Loading zones"_s)},
                                             nullptr, container()),
                          u"merchant-pricing-zones"_s);
    auto* body = withKey(new AppPageBody(Column{Column{title_, phone_}.spacing(AppSpace::s2),
                                                Wrap{copy_, uniform_, save_}.spacing(AppSpace::s8), zones, Stretch{}}
                                             .spacing(AppSpace::s16)
                                             .build(),
                                         AppPageBody::fullWidth),
                         u"merchant-pricing-panel"_s);
    body->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16));
    return body;
}

// Also called by showSelection and showButtons, since the title depends on the selection and the
// save label on saving_. The pointer goes into merchants_ and must not outlive this call. A
// selected id that is not in the list is drawn as no merchant.
void MerchantPricingScreen::retranslateUi() {
    const PricingMerchant* merchant = nullptr;
    for (const PricingMerchant& each : merchants_)
        if (selectedId_ && each.id == *selectedId_) merchant = &each;
    title_->setText(pricingPanelTitle(merchant ? merchant->displayName() : QString(), merchant != nullptr));
    phone_->setText(merchant ? merchant->phone : QString());
    save_->setText(saving_ ? trText(u"جاري الحفظ..."_s, u"Saving..."_s) : trText(u"حفظ التغييرات"_s, u"Save Changes"_s));
}

std::optional<QString> MerchantPricingScreen::companyId() const { return profile_ ? profile_->companyId : std::nullopt; }

QList<Zone> MerchantPricingScreen::zonesNow() const {
    const AsyncValue<QList<Zone>>& zones = read(zonesProvider);
    // None while the list loads or after it failed: then only the default rule is written.
    if (zones.isLoading() || zones.hasError() || !zones.hasValue()) return {};
    return zones.value();
}

// The first test is needed because two empty optionals compare equal. rulesReadFor_ changes on a
// successful read or a switch of merchant, so a failed second read for the same merchant leaves
// this true once the loading ends, and the rules already read stay editable.
bool MerchantPricingScreen::rulesShown() const {
    return selectedId_ && rulesReadFor_ == selectedId_ && !rulesLoading_;
}

// Brings every part that depends on the selection up to date: the sidebar, the panel, the texts,
// the rules page and the buttons. The count is zero right after a switch, because selectMerchant
// has emptied rules_.
void MerchantPricingScreen::showSelection() {
    int count = 0;
    for (const Json& rule : rules_)
        if (selectedId_ && anyTextField(presentField(rule, "merchant_id")) == *selectedId_) ++count;
    sidebar_->setSelection(selectedId_, count);
    panels_->setCurrentIndex(selectedId_ ? pricingPanelIndex : emptyPanel);
    retranslateUi();
    showRulesArea();
    showButtons();
}

// Loading is tested before failure, so a retry shows the loading page and not the old error.
void MerchantPricingScreen::showRulesArea() {
    if (rulesLoading_)
        rulesArea_->setCurrentIndex(rulesLoadingPage);
    else if (rulesFailed_)
        rulesArea_->setCurrentIndex(rulesErrorPage);
    else
        rulesArea_->setCurrentIndex(rulesTablePage);
}

// Saving needs pending edits and no save under way; the bulk tools need rules that have been read.
// Call it after a change to edits_, saving_ or rulesLoading_, or the buttons keep their old state.
void MerchantPricingScreen::showButtons() {
    save_->setLoading(saving_);
    save_->setEnabled(!saving_ && !edits_.isEmpty());
    copy_->setEnabled(rulesShown());
    uniform_->setEnabled(rulesShown());
    retranslateUi();
}

// selection_ goes up even when the same merchant is chosen again, so an earlier read still on its
// way is dropped. In that case the rules and edits stay in place until the new answer replaces
// both.
void MerchantPricingScreen::selectMerchant(const PricingMerchant& merchant) {
    const bool another = selectedId_ != merchant.id;
    selectedId_ = merchant.id;
    ++selection_;
    if (another) {
        // Nothing of the earlier merchant stays on screen or in the edits.
        rules_.clear();
        edits_.clear();
        // With this empty, rulesShown is false, which closes cell edits and the bulk tools at
        // once, and a read that fails leads to the error page.
        rulesReadFor_.reset();
        table_->showValues();
    }
    launch(loadPricingRules(merchant.id, selection_, {}), "Loading pricing rules");
}

// The page may be destroyed while the request runs, so self is tested after the wait, before any
// member is touched.
QCoro::Task<> MerchantPricingScreen::loadMerchants() {
    QPointer self(this);
    merchantsLoading_ = true;
    sidebar_->setLoading(true);
    const auto repository = read(merchantPricingRepositoryProvider);
    try {
        const QList<Json> rows = co_await repository->loadMerchants(companyId());
        if (!self) co_return;
        // The old list is dropped only after the answer is in, so a failed read leaves merchants_
        // as it was.
        merchants_.clear();
        for (const Json& row : rows) merchants_ << PricingMerchant::fromJson(row);
        sidebar_->setMerchants(merchants_);
    } catch (...) {
        if (!self) co_return;
        AppSnackbars::error(this, merchantsLoadFailed(friendlyErrorMessage(std::current_exception())));
    }
    // Reached after success and failure alike. The title is set again because a merchant selected
    // earlier may now be found in the list.
    merchantsLoading_ = false;
    sidebar_->setLoading(false);
    retranslateUi();
}

// The arguments are taken by value because the coroutine goes on after its caller's variables are
// gone. `keep` becomes edits_ when the read succeeds: it is empty for a choice or a retry, and
// holds the edits still unsaved when a save reads the rules back.
QCoro::Task<> MerchantPricingScreen::loadPricingRules(QString merchantId, int selection, PricingEdits keep) {
    QPointer self(this);
    rulesLoading_ = true;
    rulesFailed_ = false;
    showSelection();
    const auto repository = read(merchantPricingRepositoryProvider);
    try {
        QList<Json> rules = co_await repository->loadActiveRules(merchantId);
        // An answer for an earlier choice is never shown or saved as this merchant's.
        if (!self || selection != selection_) co_return;
        rules_ = std::move(rules);
        edits_ = std::move(keep);
        rulesReadFor_ = merchantId;
    } catch (...) {
        // A late answer leaves rulesLoading_ alone: the newer choice started its own read, and
        // that one ends the loading state.
        if (!self || selection != selection_) co_return;
        // Without the merchant's rules there is no table to edit over them.
        rulesFailed_ = rulesReadFor_ != merchantId;
        // The failure page is for a first read. If merchant A was never read, rulesReadFor_
        // differs from A and the error covers the table; if A was read before and a reload fails,
        // they are equal, the table stays and the snackbar alone tells of it.
        const QString message = friendlyErrorMessage(std::current_exception());
        rulesError_->setMessage(pricingRulesLoadFailed(message));
        AppSnackbars::error(this, pricingRulesLoadFailed(message));
    }
    rulesLoading_ = false;
    table_->showValues();
    showSelection();
}

// rulesShown also guarantees that selectedId_ has a value for the dereference below. Only the
// row's marker is refreshed, as the cell already shows the text typed into it.
void MerchantPricingScreen::editCell(const PricingRow& row, const char* field, const QString& text) {
    if (!rulesShown()) return;
    updatePricingField(edits_, rules_, row.zoneId, *selectedId_, field, readPriceField(text));
    table_->showMarker(row.key());
    showButtons();
}

QCoro::Task<> MerchantPricingScreen::saveAllRules() {
    if (!selectedId_ || edits_.isEmpty() || saving_) co_return;
    QPointer self(this);
    // The merchant, the edits and the bodies are taken once: another choice meanwhile changes none of them.
    const QString merchantId = *selectedId_;
    const int selection = selection_;
    const PricingEdits sent = edits_;
    // The clock is asked once, so the rules of one save carry the same moment however long the
    // requests take.
    const QList<Json> bodies = pricingSaveBodies(sent, merchantId, companyId(), clock_());
    const auto repository = read(merchantPricingRepositoryProvider);
    saving_ = true;
    showButtons();
    std::exception_ptr failure;
    // The requests go out one at a time, and the first failure ends the loop. If the second of
    // three fails, the first is stored and the third is never sent.
    for (const Json& body : bodies) {
        try {
            co_await repository->storeRule(body);
        } catch (...) {
            failure = std::current_exception();
            break;
        }
    }
    // The loop works on local copies and does not need the page; the code from here on uses
    // members, so this test must come first.
    if (!self) co_return;
    saving_ = false;
    showButtons();
    if (failure) {
        // Whatever was stored stays stored; every edit stays marked, so the next save sends them all again.
        AppSnackbars::error(this, pricingRulesSaveFailed(friendlyErrorMessage(failure)));
        co_return;
    }
    AppSnackbars::success(this, trText(u"تم حفظ الأسعار"_s, u"Pricing rules saved successfully"_s));
    // After another choice, edits_ belongs to a different merchant, so there is nothing to reload
    // here and the save ends with its message.
    if (selection != selection_) co_return;
    // Edits made while the save ran are kept for the next one.
    PricingEdits later = edits_;
    later.dropStored(sent);
    co_await loadPricingRules(merchantId, selection, std::move(later));
}

// The dialog stays open for as long as the user likes, so the choice is compared again after it.
// Closing it without prices changes nothing.
QCoro::Task<> MerchantPricingScreen::applyUniformPricing() {
    if (!rulesShown()) co_return;
    QPointer self(this);
    const int selection = selection_;
    const std::optional<UniformPrices> prices = co_await askUniformPricing(this);
    if (!self || !prices || selection != selection_) co_return;
    applyUniformPrices(*prices);
}

// Tests rulesShown again, since a reload may have begun after the caller tested it.
void MerchantPricingScreen::applyUniformPrices(const UniformPrices& prices) {
    if (!rulesShown()) return;
    // The qualifier is needed: inside the class the plain name finds the member coroutine, which
    // hides the free function.
    tarvo::applyUniformPricing(edits_, rules_, zonesNow(), *selectedId_, prices);
    table_->showValues();
    showButtons();
}

// Waits twice, for the dialog and for the source's rules, and checks the page and the choice after
// both. What is copied becomes pending edits; nothing is stored until a save.
QCoro::Task<> MerchantPricingScreen::copyFromMerchant() {
    if (!rulesShown()) co_return;
    QList<PricingMerchant> candidates;
    for (const PricingMerchant& merchant : merchants_)
        if (merchant.id != *selectedId_) candidates << merchant;
    // With a single merchant in the list the dialog would have nothing to offer, so a message
    // takes its place.
    if (candidates.isEmpty()) {
        AppSnackbars::info(this,
                           trText(u"مفيش تجار تانيين تنسخ منهم"_s, u"No other merchants available to copy from"_s));
        co_return;
    }
    QPointer self(this);
    const int selection = selection_;
    const std::optional<PricingMerchant> source = co_await chooseSourceMerchant(this, std::move(candidates));
    if (!self || !source || selection != selection_) co_return;
    const auto repository = read(merchantPricingRepositoryProvider);
    try {
        const QList<Json> sourceRules = co_await repository->loadActiveRules(source->id);
        // Rules read for another merchant's table are never copied into this one.
        if (!self || selection != selection_ || !rulesShown()) co_return;
        const int copied = copyPricingRules(edits_, rules_, sourceRules, *selectedId_);
        table_->showValues();
        showButtons();
        AppSnackbars::info(this, pricingRulesCopied(copied, source->displayName()));
    } catch (...) {
        if (!self) co_return;
        AppSnackbars::error(this, pricingRulesCopyFailed(friendlyErrorMessage(std::current_exception())));
    }
}

}  // namespace tarvo
