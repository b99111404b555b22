/*
 * Builds the delivery charge page as two tabs, the policy fields per outcome and a paged list of
 * attempts, over data that load() keeps in members. retranslateUi(), selectPolicy() and
 * showAttempts() draw from those members, so redrawing needs no new request. save() and review()
 * send one change and then await load(), which brings the stored state back on screen. The three
 * share busy_: setBusy() sets it, disables the controls and rebuilds the attempt cards. They also
 * hold a QPointer to the screen and test it before touching members after an await, since the page
 * can be closed meanwhile.
 */
#include "features/admin/presentation/screens/delivery_charge_screen.h"

#include "core/localization/app_currency_build_context.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/router/root_navigator_key.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/app_type.h"
#include "core/theme/theme_in_force.h"
#include "core/utils/friendly_error_message.h"
#include "core/utils/json_record_fields.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/buttons/glyph_button.h"
#include "core/widgets/data_table/app_pager.h"
#include "core/widgets/dialogs/app_confirm_dialog.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/fields/form_field.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/full_screen_page.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/page_frame/refresh_key.h"
#include "core/widgets/page_frame/tap_to_open.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/data/repositories/delivery_charge_repository.h"
#include "features/admin/presentation/charges/attempt_review_dialog.h"
#include "features/admin/presentation/charges/delivery_charge_texts.h"
#include "features/admin/presentation/providers/courier_fleet_providers.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"
#include "framework/view/mnemonic_free_text.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabBar>
#include <qcoro/qcorosignal.h>

#include <memory>

namespace tarvo {

namespace {

// These follow the order of the addTab() and addWidget() calls in the constructor. The tab bar's
// index goes straight to the page stack, so both orders must change together.
constexpr int policiesTabIndex = 0;
constexpr int attemptsTabIndex = 1;
constexpr int chargeProgressHeight = 3;

// The key identifies the label and is not its text, so callers follow with setText() or
// bindText().
ThemedText* chargeText(const QString& key, std::function<TextStyle()> style, int lines = 6) {
    return new ThemedText(key, std::move(style), lines);
}

QString chargeCurrency() { return AppCurrencyBuildContext().currencyLabel(); }

// The decision shapes the card: approved adds the amounts line, pending adds the review button and
// the tap when reviewable, and other values leave title, courier and reason. showAttempts() passes
// !busy_ as reviewable, so a pending card cannot be opened while a request runs.
QWidget* attemptRowCard(const Json& row, const QString& courierName, bool reviewable, std::function<void()> onReview) {
    const QString id = anyTextField(presentField(row, "attempt_id")).value_or(QString());
    auto* card = withKey(new AppSectionCard, u"attempt-"_s + id);
    card->setContentPadding(QMargins(AppSpace::s14, AppSpace::s12, AppSpace::s14, AppSpace::s12));
    std::vector<LayoutItem> lines;
    auto* title = chargeText(
        u"attempt-title"_s, [] { return AppType::cardTitle(); }, 2);
    title->setText(attemptTitle(row));
    lines.emplace_back(title);
    auto* courier = chargeText(
        u"attempt-courier"_s, [] { return AppType::secondary(); }, 2);
    courier->setText(attemptCourierLine(courierName, row));
    lines.emplace_back(courier);
    auto* reason =
        chargeText(u"attempt-reason"_s, [] { return AppType::secondary().withColor(AppColors::textSubOn()); });
    reason->setText(attemptReasonLine(row));
    lines.emplace_back(reason);
    const QString decision = anyTextField(presentField(row, "decision")).value_or(QString());
    if (decision == u"approved"_s) {
        auto* amounts = chargeText(
            u"attempt-amounts"_s, [] { return AppType::secondary().withColor(AppPalette::emerald500); }, 2);
        amounts->setText(attemptAmountsLine(row));
        lines.emplace_back(amounts);
    }
    std::vector<LayoutItem> parts{Flex{1, Column{std::move(lines)}.spacing(AppSpace::s4)}};
    if (decision == u"pending"_s && reviewable) {
        auto* button = withKey(new AppButton(trText(u"راجع"_s, u"Review"_s), onReview, AppButtonVariant::secondary),
                               u"attempt-review"_s);
        button->setCompact(true);
        parts.emplace_back(Align{Qt::AlignVCenter, button});
        tapToOpen(card, onReview);
    }
    auto* content = Row{std::move(parts)}.spacing(AppSpace::s12).build();
    card->setChild(content);
    return card;
}

}  // namespace

// The order matters: retranslateUi(), selectPolicy() and setBusy() use the pickers, editors and
// labels without null checks, save_ apart, so they run after both tabs, the progress bar and the
// error label exist. The first load comes last for the same reason.
DeliveryChargeScreen::DeliveryChargeScreen(bool isAdmin, std::optional<qint64> runsheetId, QWidget* parent)
    : ConsumerView(parent), isAdmin_(isAdmin), runsheetId_(runsheetId) {
    setObjectName(u"delivery-charge-screen"_s);
    auto* header = new AppPageHeader;
    bindText(header, &AppPageHeader::setTitle, u"العمولات واعتماد المحاولات"_s, u"Delivery Charge Policies & Attempt Reviews"_s);
    header->setBack([this] { FullScreenPage::closeContaining(this); }, u"delivery-charge-back"_s,
                    [] { return trText(u"رجوع"_s, u"Back"_s); });
    refresh_ = withKey(
        new AppIconButton(materialIcon(u"refresh"_s, [] { return AppColors::textSubOn(); }),
                          trText(u"تحديث"_s, u"Refresh"_s), [this] { launch(load(), "Loading delivery charges"); }),
        u"delivery-charge-refresh"_s);
    header->setActions({refresh_});

    tabs_ = withKey(new QTabBar, u"delivery-charge-tabs"_s);
    tabs_->setDocumentMode(true);
    tabs_->setExpanding(false);
    tabs_->addTab(QString());
    tabs_->addTab(QString());
    pages_ = new QStackedWidget;
    pages_->addWidget(policiesTab());
    pages_->addWidget(attemptsTab());
    // Connected before the starting tab is chosen below, so that setCurrentIndex(attemptsTabIndex)
    // moves the page stack along with the tab bar.
    connect(tabs_, &QTabBar::currentChanged, pages_, &QStackedWidget::setCurrentIndex);
    auto* progress = new QProgressBar;
    // A range of 0 to 0 makes QProgressBar show a moving busy indicator instead of a percentage.
    progress->setRange(0, 0);
    progress->setTextVisible(false);
    progress->setFixedHeight(chargeProgressHeight);
    progress_ = withKey(progress, u"delivery-charge-progress"_s);
    progress_->setVisible(false);
    error_ = chargeText(
        u"delivery-charge-error"_s, [] { return AppType::secondary().withColor(themeInForce().scheme.error); }, 4);
    error_->setVisible(false);

    Column{header, Column{tabs_}.padding(QMargins(AppSpace::s16, AppSpace::s8, AppSpace::s16, 0)), progress_,
           Column{error_}.padding(QMargins(AppSpace::s16, AppSpace::s4, AppSpace::s16, 0)), Flex{1, pages_}}
        .attachTo(this);
    if (runsheetId_) tabs_->setCurrentIndex(attemptsTabIndex);
    // setBusy() disables the refresh button but not the key, so this handler tests busy_ itself;
    // load() has no such test.
    onRefreshKey(this, [this] {
        if (!busy_) launch(load(), "Loading delivery charges");
    });
    retranslateUi();
    selectPolicy();
    launch(load(), "Loading delivery charges");
}

// The editors enter editors_ in the order of policyOutcomes(). selectPolicy() and typedFields()
// match them with PolicyFields by position, so this order decides more than the layout.
QWidget* DeliveryChargeScreen::policiesTab() {
    status_ = chargeText(
        u"delivery-charge-status"_s, [] { return AppType::body().withColor(themeInForce().scheme.primary); }, 3);
    auto* explanation = chargeText(
        u"delivery-charge-explanation"_s, [] { return AppType::secondary().withColor(AppColors::textSubOn()); }, 8);
    bindText(
        explanation, &ThemedText::setText,
        u"عمولة المندوب بتتحسب على كل محاولة تتعتمد، ورسوم التاجر لوحدها. لو فيه أكتر من اتفاق، بيمشي الأول اتفاق المندوب والتاجر مع بعض، وبعده اتفاق التاجر، وبعده المندوب، وبعده الاتفاق العام. سيب رسوم التاجر فاضية عشان تتحسب بسعر شحن الشحنة، أو اكتب صفر عشان متتحسبش."_s,
        u"Courier commissions apply per approved attempt. Merchant fees are independent. Priority order: Courier + Merchant override, Merchant override, Courier override, then Global default. Leave merchant fee blank to use the shipment shipping fee, or enter 0 to waive."_s);
    courierScope_ = withKey(new QComboBox, u"delivery-charge-courier-scope"_s);
    merchantScope_ = withKey(new QComboBox, u"delivery-charge-merchant-scope"_s);
    // activated fires on the user's choice and not when showPeople() sets the index, so rebuilding
    // the pickers does not refill the fields. It also fires when the same entry is picked again,
    // which puts the stored amounts back over typed ones.
    for (QComboBox* picker : {courierScope_, merchantScope_})
        connect(picker, &QComboBox::activated, this, [this] { selectPolicy(); });

    std::vector<LayoutItem> items{
        status_, explanation,
        Row{Flex{1, FormField{.control = courierScope_, .label = bilingual(u"المندوب"_s, u"Courier Scope"_s)}.layout()},
            Flex{1,
                 FormField{.control = merchantScope_, .label = bilingual(u"التاجر"_s, u"Merchant Scope"_s)}.layout()}}
            .spacing(AppSpace::s12)};
    for (const QString& outcome : policyOutcomes()) {
        const QString key = u"delivery-charge-"_s + outcome;
        OutcomeEditor editor{withKey(new QLineEdit, key + u"-courier"_s), withKey(new QLineEdit, key + u"-merchant"_s),
                             withKey(new QComboBox, key + u"-frequency"_s)};
        // The hint guides on-screen keyboards and blocks no characters; save() checks the amounts
        // with arePolicyAmountsValid().
        editor.courierAmount->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
        editor.merchantAmount->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
        bindText(editor.merchantAmount, &QLineEdit::setPlaceholderText, u"فاضي يعني سعر شحن الشحنة"_s,
                 u"Blank = shipment shipping fee"_s);
        // The data strings are what typedFields() reads, while retranslateUi() sets the visible
        // texts by index 0 and 1, so the two entries must keep this order.
        editor.frequency->addItem(QString(), u"once"_s);
        editor.frequency->addItem(QString(), u"per_attempt"_s);
        auto* card = withKey(new AppSectionCard, key);
        // The title function captures a copy of outcome, because it can run again after the loop's
        // reference has ended.
        bindText(card, &AppSectionCard::setTitle, [outcome] { return outcomeLabel(outcome); });
        card->setChild(Column{
            FormField{.control = editor.courierAmount,
                      .label =
                          [] {
                              return trText(u"عمولة المندوب لكل محاولة ("_s, u"Courier Commission per Attempt ("_s) +
                                     chargeCurrency() + u")"_s;
                          }}
                .layout(),
            FormField{
                .control = editor.merchantAmount,
                .label = [] { return trText(u"رسوم التاجر ("_s, u"Merchant Fee ("_s) + chargeCurrency() + u")"_s; }}
                .layout(),
            FormField{.control = editor.frequency,
                      .label = bilingual(u"رسوم التاجر بتتحسب"_s, u"Merchant Fee Frequency"_s)}
                .layout()}
                           .spacing(AppSpace::s10)
                           .build());
        editors_.append(editor);
        items.emplace_back(card);
    }
    // For other users save_ stays null, which is why setBusy() tests it, and their fields stay
    // disabled there too.
    if (isAdmin_) {
        save_ = withKey(
            new AppButton(
                QString(), [this] { launch(save(), "Saving a delivery charge policy"); }, AppButtonVariant::primary),
            u"delivery-charge-save"_s);
        bindText(save_, u"حفظ الاتفاق للشيتات الجديدة"_s, u"Save Policy for New Runsheets"_s);
        save_->setIcon(materialIcon(u"save"_s, [] { return AppPalette::white; }));
        items.emplace_back(Row{save_, Stretch{}});
    }
    items.emplace_back(Stretch{});
    auto* body = withKey(new AppPageBody(Column{std::move(items)}.spacing(AppSpace::s12).build()),
                         u"delivery-charge-policies"_s);
    body->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16));
    return body;
}

QWidget* DeliveryChargeScreen::attemptsTab() {
    count_ = chargeText(
        u"delivery-charge-count"_s, [] { return AppType::sectionTitle(); }, 2);
    filter_ = withKey(new QComboBox, u"delivery-charge-filter"_s);
    // Pending comes first because decision_ also starts as pending. The picker shows index 0
    // without a signal, so the first load has to agree with it.
    filter_->addItem(QString(), u"pending"_s);
    filter_->addItem(QString(), u"approved"_s);
    filter_->addItem(QString(), u"rejected"_s);
    connect(filter_, &QComboBox::activated, this, [this] {
        decision_ = filter_->currentData().toString();
        // An offset belongs to the list of one decision. Keeping offset 100 from a long pending
        // list would ask past the end of a rejected list of 8.
        offset_ = 0;
        launch(load(), "Loading delivery charges");
    });
    rowsView_ = withKey(new RebuiltRegion, u"delivery-charge-rows"_s);
    pager_ = new RebuiltRegion;
    auto* body = withKey(
        new AppPageBody(Column{
            count_, FormField{.control = filter_, .label = bilingual(u"حالة المراجعة"_s, u"Review Status"_s)}.layout(),
            rowsView_, pager_,
            Stretch{}}.spacing(AppSpace::s12)
                            .build()),
        u"delivery-charge-attempts"_s);
    body->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16));
    return body;
}

// load() calls this as well, because the status line, the pickers and the cards depend on loaded
// data. It leaves the amount fields alone, so amounts typed there survive a change of language.
void DeliveryChargeScreen::retranslateUi() {
    tabs_->setTabText(policiesTabIndex, mnemonicFreeText(trText(u"الاتفاقات"_s, u"Policies"_s)));
    tabs_->setTabText(attemptsTabIndex, mnemonicFreeText(trText(u"المحاولات"_s, u"Attempts & Reviews"_s)));
    refresh_->setToolTip(trText(u"تحديث"_s, u"Refresh"_s));
    status_->setText(approvalEnabled_ ? trText(u"اعتماد المحاولات مفعل للشيتات الجديدة"_s,
                                               u"Attempt approval is active for new runsheets"_s)
                                      : trText(u"أول ما تحفظ اتفاق، اعتماد المحاولات هيشتغل على الشيتات الجديدة"_s,
                                               u"Saving the first policy enables attempt approval on new runsheets"_s));
    for (const OutcomeEditor& editor : editors_) {
        editor.frequency->setItemText(0, trText(u"مرة واحدة للحالة في الشحنة"_s, u"Once per outcome per shipment"_s));
        editor.frequency->setItemText(1, trText(u"على كل محاولة تتعتمد"_s, u"Per approved attempt"_s));
    }
    filter_->setItemText(0, trText(u"مستنية المراجعة"_s, u"Pending Review"_s));
    filter_->setItemText(1, trText(u"معتمدة"_s, u"Approved"_s));
    filter_->setItemText(2, trText(u"مرفوضة"_s, u"Rejected"_s));
    showPeople();
    showAttempts();
}

void DeliveryChargeScreen::showPeople() {
    for (QComboBox* picker : {courierScope_, merchantScope_}) {
        const bool couriers = picker == courierScope_;
        // Read before clear(), which drops the selection along with the entries.
        const QString chosen = picker->currentData().toString();
        picker->clear();
        picker->addItem(
            couriers ? trText(u"كل المناديب"_s, u"All Couriers"_s) : trText(u"كل التجار"_s, u"All Merchants"_s),
            QString());
        for (const Json& person : people_) {
            // A person without a role matches neither word and is listed in neither picker.
            if (anyTextField(presentField(person, "role")) != (couriers ? u"courier"_s : u"merchant"_s)) continue;
            picker->addItem(anyTextField(presentField(person, "full_name")).value_or(QString()),
                            anyTextField(presentField(person, "id")).value_or(QString()));
        }
        // findData() returns -1 when the chosen person is no longer in people_, and max() turns
        // that into 0, the entry for all.
        picker->setCurrentIndex(std::max(0, picker->findData(chosen)));
    }
}

// The entry for all carries an empty string, which becomes nullopt here. Courier "7" with all
// merchants therefore reaches policyFieldsFor() and policyBody() as "7" and nullopt.
std::optional<QString> DeliveryChargeScreen::chosenId(const QComboBox* picker) const {
    const QString id = picker->currentData().toString();
    return id.isEmpty() ? std::nullopt : std::optional(id);
}

// Replaces what is typed with the fields for the chosen scope. The loop stops at the shorter of
// the two lists, and a frequency the picker does not know falls back to index 0, once.
void DeliveryChargeScreen::selectPolicy() {
    const PolicyFields fields = policyFieldsFor(policies_, chosenId(courierScope_), chosenId(merchantScope_));
    for (qsizetype i = 0; i < editors_.size() && i < fields.size(); ++i) {
        editors_[i].courierAmount->setText(fields[i].courierAmount);
        editors_[i].merchantAmount->setText(fields[i].merchantAmount);
        editors_[i].frequency->setCurrentIndex(std::max(0, editors_[i].frequency->findData(fields[i].frequency)));
    }
}

// The amounts are passed on as typed, neither trimmed nor parsed. An empty merchant fee stays
// distinct from "0", as the explanation on the page needs.
PolicyFields DeliveryChargeScreen::typedFields() const {
    PolicyFields fields;
    for (const OutcomeEditor& editor : editors_)
        fields.append(
            {editor.courierAmount->text(), editor.merchantAmount->text(), editor.frequency->currentData().toString()});
    return fields;
}

void DeliveryChargeScreen::showAttempts() {
    count_->setText(attemptsCountLine(total_, runsheetId_));
    std::vector<LayoutItem> cards;
    for (const Json& row : rows_) {
        const QString courierId = anyTextField(presentField(row, "courier_id")).value_or(QString());
        QString name;
        // The scan runs through all of people_, so the last match wins; without a match the name
        // stays empty.
        for (const Json& person : people_)
            if (anyTextField(presentField(person, "id")) == courierId)
                name = anyTextField(presentField(person, "full_name")).value_or(QString());
        // The callback keeps its own copy of row, as load() replaces rows_.
        cards.emplace_back(
            attemptRowCard(row, name, !busy_, [this, row] { launch(review(row), "Reviewing an attempt"); }));
    }
    if (cards.empty()) {
        auto* none = chargeText(
            u"delivery-charge-no-attempts"_s, [] { return AppType::secondary(); }, 2);
        none->setText(trText(u"مفيش محاولات هنا"_s, u"No delivery attempts found"_s));
        cards.emplace_back(none);
    }
    rowsView_->setContent(Column{std::move(cards)}.spacing(AppSpace::s10).build());
    // The page number counts from zero: at 50 attempts a page, offset 100 is page 2, the third
    // page.
    auto* pager = withKey(new AppPager(
                              {.page = offset_ / attemptPageSize,
                               .pageSize = attemptPageSize,
                               .total = total_,
                               .hasMore = hasNextAttemptPage(offset_, total_)},
                              [this] { movePage(-1); }, [this] { movePage(1); }),
                          u"delivery-charge-pager"_s);
    if (pager->previousButton()) pager->previousButton()->setEnabled(!busy_ && hasPreviousAttemptPage(offset_));
    if (pager->nextButton()) pager->nextButton()->setEnabled(!busy_ && hasNextAttemptPage(offset_, total_));
    pager_->setContent(pager);
}

// Repeats the tests behind the pager's buttons, so offset_ moves only when there is a page that
// way. At 50 a page, a step of -1 from offset 50 gives 0.
void DeliveryChargeScreen::movePage(int step) {
    if (busy_) return;
    if (step < 0 && !hasPreviousAttemptPage(offset_)) return;
    if (step > 0 && !hasNextAttemptPage(offset_, total_)) return;
    offset_ += step * attemptPageSize;
    launch(load(), "Loading delivery charges");
}

// busy_ has to change first, because showAttempts() at the end reads it to decide whether the new
// cards and pager buttons react. The tabs stay usable throughout.
void DeliveryChargeScreen::setBusy(bool busy) {
    busy_ = busy;
    progress_->setVisible(busy);
    refresh_->setEnabled(!busy);
    courierScope_->setEnabled(!busy);
    merchantScope_->setEnabled(!busy);
    filter_->setEnabled(!busy);
    for (const OutcomeEditor& editor : editors_) {
        editor.courierAmount->setEnabled(isAdmin_ && !busy);
        editor.merchantAmount->setEnabled(isAdmin_ && !busy);
        editor.frequency->setEnabled(isAdmin_ && !busy);
    }
    if (save_) save_->setEnabled(!busy);
    showAttempts();
}

// An empty text hides the label, so setError({}) clears the last failure before a new request.
void DeliveryChargeScreen::setError(const QString& error) {
    error_->setText(error);
    error_->setVisible(!error.isEmpty());
}

// There is no busy test here because save() and review() await this while their own setBusy(true)
// still holds; returning early would skip the reload and leave the page disabled. Callers outside
// those two test busy_ or sit behind a control that setBusy() disables. loaded_ runs after failure
// as well as success.
QCoro::Task<> DeliveryChargeScreen::load() {
    QPointer self(this);
    setBusy(true);
    setError({});
    const auto repository = read(deliveryChargeRepositoryProvider);
    try {
        DeliveryChargeData data = co_await repository->load(decision_, offset_, runsheetId_);
        if (!self) co_return;
        people_ = std::move(data.people);
        policies_ = std::move(data.policies);
        approvalEnabled_ = data.approvalEnabled;
        rows_ = std::move(data.rows);
        total_ = data.total;
        // This rebuilds the pickers and can move a scope back to all, so selectPolicy() has to
        // follow it to fill the fields for the scope that is then chosen.
        retranslateUi();
        selectPolicy();
    } catch (...) {
        if (!self) co_return;
        setError(friendlyErrorMessage(std::current_exception()));
    }
    // Reached after success and failure. It also rebuilds the cards, since those drawn by
    // retranslateUi() above were made while busy_ was true and have no review button.
    setBusy(false);
    if (loaded_) loaded_();
}

QCoro::Task<> DeliveryChargeScreen::save() {
    if (busy_ || !isAdmin_) co_return;
    // Copied before the dialog opens; this checked copy is what gets sent.
    const PolicyFields fields = typedFields();
    if (!arePolicyAmountsValid(fields)) {
        setError(trText(u"اكتب المبالغ أرقام زي 25 أو 25.50، أو صفر."_s,
                        u"Enter zero or positive amounts with up to two decimal places."_s));
        co_return;
    }
    QPointer self(this);
    const bool confirmed = co_await AppConfirmDialog::show(
        this, trText(u"حفظ الاتفاق للشيتات الجديدة؟"_s, u"Save policy for new runsheets?"_s),
        trText(
            u"بعد الحفظ، محاولات الشيتات الجديدة لازم تتراجع وتتعتمد قبل التقفيل والفاتورة. الشيتات القديمة هتفضل على اتفاقها. الصفر معناه مفيش عمولة ولا رسوم للحالة دي."_s,
            u"Once saved, delivery attempts on new runsheets must be reviewed and approved before settlement and invoicing. Existing runsheets retain their prior policy. Zero indicates no fee or commission for that outcome."_s),
        materialIcon(u"save"_s, [] { return themeInForce().scheme.primary; }),
        trText(u"حفظ وتفعيل"_s, u"Save & Activate"_s), {.cancelLabel = trText(u"إلغاء"_s, u"Cancel"_s)});
    // busy_ is not set while the dialog is open, so another request may have started by the time
    // it is answered.
    if (!self || !confirmed || busy_) co_return;
    setBusy(true);
    setError({});
    const auto repository = read(deliveryChargeRepositoryProvider);
    try {
        co_await repository->savePolicy(policyBody(chosenId(courierScope_), chosenId(merchantScope_), fields));
    } catch (...) {
        if (!self) co_return;
        setError(friendlyErrorMessage(std::current_exception()));
        // The failed path never reaches load(), which otherwise ends the busy state, so it must be
        // ended here.
        setBusy(false);
        co_return;
    }
    if (!self) co_return;
    // Shown before the reload, so the message does not depend on whether that succeeds. busy_
    // stays true until load() clears it.
    AppSnackbars::success(this, trText(u"تم حفظ الاتفاق للشيتات الجديدة بس"_s, u"Policy saved for new runsheets"_s));
    co_await load();
}

// The row is taken by value because setBusy() rebuilds the cards while the review runs, and the
// callback that supplied it may be gone before the attempt id is read.
QCoro::Task<> DeliveryChargeScreen::review(Json row) {
    if (busy_) co_return;
    QPointer self(this);
    const std::optional<Json> decision = co_await askAttemptReview(this, row);
    if (!self || !decision || busy_) co_return;
    setBusy(true);
    setError({});
    const auto repository = read(deliveryChargeRepositoryProvider);
    try {
        co_await repository->decide(anyTextField(presentField(row, "attempt_id")).value_or(QString()), *decision);
    } catch (...) {
        if (!self) co_return;
        setBusy(false);
        setError(friendlyErrorMessage(std::current_exception()));
        co_return;
    }
    if (!self) co_return;
    // A decided attempt can leave the filtered list. With 51 pending at 50 a page, deciding the
    // one at offset 50 leaves 50, and that offset would show an empty page.
    offset_ = 0;
    co_await load();
}

// Completes at once, without opening anything, when there is neither a context nor a root widget.
QCoro::Task<> openDeliveryChargeScreen(QWidget* context, bool isAdmin, std::optional<qint64> runsheetId) {
    // Over the caller's own window, which is the dialog's when a dialog opens the page.
    QWidget* over = context ? context->window() : rootNavigatorKey().currentContext();
    if (!over) co_return;
    FullScreenPage* page = FullScreenPage::open(over, new DeliveryChargeScreen(isAdmin, runsheetId));
    // The page's destruction is relayed through a timer this task owns, so the wait never depends on an
    // object that is going away.
    auto closed = std::make_unique<QTimer>();
    closed->setSingleShot(true);
    // The timer is also the connection's context object, so if this task ends first the connection
    // goes with the timer and the captured pointer is not used. start(0) fires from the event
    // loop, so the caller resumes after the destroyed signal has returned, not inside it.
    QObject::connect(page, &QObject::destroyed, closed.get(), [timer = closed.get()] { timer->start(0); });
    co_await qCoro(closed.get(), &QTimer::timeout);
}

}  // namespace tarvo
