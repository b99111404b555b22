/*
 * Shows a company's partnerships and transfers in three tabs and runs the actions on them.
 * loadData fetches the directory, the agreements and both transfer lists and attaches the
 * companies to the records; showLists then works out the available carriers, rebinds the rows and
 * swaps empty lists for their placeholders. Cards call back into coroutines that send a change
 * through the repository and reload after success, so the lists are not edited locally. Code that
 * resumes after a wait must reckon with the screen having been destroyed meanwhile. The company
 * and the rights come from the signed-in profile, and a new profile rebinds the rows.
 */
#include "features/platform/presentation/exchange/inter_company_screen.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/style_sheet_values.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/placeholders/app_empty_view.h"
#include "core/widgets/placeholders/app_loading_view.h"
#include "core/widgets/text/themed_text.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/platform/data/models/inter_company_records.h"
#include "features/platform/data/repositories/inter_company_repository.h"
#include "features/platform/presentation/exchange/inter_company_cards.h"
#include "features/platform/presentation/exchange/inter_company_dialogs.h"
#include "features/platform/presentation/exchange/inter_company_texts.h"
#include "features/platform/presentation/providers/inter_company_repository_provider.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"
#include "framework/view/lazy_list.h"

#include <QtCore/QPointer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabBar>

namespace tarvo {

namespace {

constexpr int exchangeTileSize = 44;
constexpr int exchangeTileIconSize = 24;
constexpr int pendingBadgeSize = 20;

// The identity of a row in the four lists, taken from the record's id.
QString recordKey(const Json& record) { return exchangeText(record, "id"); }

// Title and line are bound to both languages, so the header needs no part in retranslateUi.
QWidget* sectionHeader(const QString& key, const QString& titleAr, const QString& titleEn, const QString& lineAr,
                       const QString& lineEn) {
    auto* title = new ThemedText(key + u"-title"_s, [] {
        TextStyle style = AppType::sectionTitle();
        style.fontWeight = QFont::Bold;
        return style;
    });
    // Binding keeps both wordings with the label, unlike trText, which returns the text for the
    // language of the moment.
    bindText(title, &ThemedText::setText, titleAr, titleEn);
    auto* line = new ThemedText(key + u"-line"_s, [] { return AppType::secondary(); }, 2);
    bindText(line, &ThemedText::setText, lineAr, lineEn);
    return withKey(Column{title, line}.spacing(AppSpace::s2).build(), key);
}

// The title starts empty; each caller binds its own wording and illustration afterwards.
AppEmptyView* emptyState(const QString& key, const QString& icon) {
    auto* view = withKey(new AppEmptyView(QString(), materialIcon(icon, [] { return AppColors::textSubOn(); })), key);
    return view;
}

AppPageBody* tabBody(QWidget* content, const QString& key) {
    auto* body = withKey(new AppPageBody(content), key);
    body->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16));
    return body;
}

// The list only gets a pointer to the model. The models are members of the screen, so they are
// there as long as the lists show them.
LazyList* cardList(const QString& key, LazyListModel* model) {
    auto* list = withKey(new LazyList, key);
    list->setSpacing(AppSpace::s12, AppSpace::s12);
    list->setModel(model);
    return list;
}

}  // namespace

// Order matters here: the tabs, the badge and the pages must exist before showLists and
// retranslateUi run, because those use the widgets without testing for null. Loading starts last,
// on a finished screen.
InterCompanyScreen::InterCompanyScreen(QWidget* parent)
    : ConsumerView(parent),
      carriers_(recordKey),
      agreements_(recordKey),
      outgoing_(recordKey),
      incoming_(recordKey) {
    setObjectName(u"inter-company"_s);
    auto* tile = withKey(new QWidget, u"inter-company-tile"_s);
    tile->setFixedSize(exchangeTileSize, exchangeTileSize);
    tile->setStyleSheet(u"background: %1; border-radius: %2;"_s.arg(cssColor(AppPalette::cyan500), cssPx(AppRadius::rMedium)));
    Center{new TintedIconView(materialIcon(u"swap_horiz"_s, [] { return AppPalette::white; }), exchangeTileIconSize,
                              [] { return AppPalette::white; })}
        .attachTo(tile);
    auto* title = new ThemedText(u"inter-company-title"_s, [] { return AppType::pageTitle(); }, 2);
    bindText(title, &ThemedText::setText, u"التكامل والشراكات بين الشركات"_s, u"Inter-Company Carrier Network"_s);
    auto* line = new ThemedText(u"inter-company-line"_s, [] { return AppType::secondary(); }, 3);
    bindText(line, &ThemedText::setText, u"إرسال واستقبال الشحنات مع شركات الشحن الشريكة على المنصة"_s,
             u"Exchange shipments and manage partner carrier agreements across the platform"_s);
    send_ = withKey(new AppButton(QString(), [this] { launch(sendTransfer(), "Sending a transfer"); }, AppButtonVariant::primary),
                    u"inter-company-send"_s);
    bindText(send_, u"إرسال شحنة"_s, u"Transfer Shipment"_s);
    send_->setIcon(materialIcon(u"send"_s, [] { return AppPalette::white; }));

    tabs_ = withKey(new QTabBar, u"inter-company-tabs"_s);
    tabs_->setDocumentMode(true);
    tabs_->setExpanding(false);
    tabs_->setUsesScrollButtons(true);
    // The tabs start without text, since their labels carry counts; retranslateUi fills them in.
    for (int i = 0; i < 3; ++i) tabs_->addTab(QString());
    badge_ = withKey(new QLabel, u"inter-company-pending-badge"_s);
    badge_->setAlignment(Qt::AlignCenter);
    badge_->setMinimumSize(pendingBadgeSize, pendingBadgeSize);
    // A radius of half the minimum size, 20 / 2.0 = 10, makes a circle for one digit, and the side
    // padding lets a longer number stretch it into a pill.
    badge_->setStyleSheet(u"background: %1; color: %2; border-radius: %3; padding: 0 %4; font-weight: bold;"_s.arg(
        cssColor(AppPalette::red500), cssColor(AppPalette::white), cssPx(pendingBadgeSize / 2.0), cssPx(AppSpace::s6)));
    // Index 2 is the incoming tab, the one whose transfers can wait for this company.
    tabs_->setTabButton(2, QTabBar::RightSide, badge_);

    auto* loading = withKey(new AppLoadingView, u"inter-company-loading"_s);
    bindText(loading, &AppLoadingView::setMessage, u"جاري تحميل بيانات الشراكات"_s, u"Loading partnership data..."_s);
    pages_ = withKey(new QStackedWidget, u"inter-company-pages"_s);
    // The pages are added in the order of the tabs, because the tab index is passed on as the page
    // index without translation. Adding or moving a tab means changing both, together with the
    // indexes in retranslateUi.
    pages_->addWidget(buildPartnershipsTab());
    pages_->addWidget(buildTransfersTab(false));
    pages_->addWidget(buildTransfersTab(true));
    connect(tabs_, &QTabBar::currentChanged, pages_, &QStackedWidget::setCurrentIndex);
    body_ = new QStackedWidget;
    // The pages take index 0 and the loading view index 1, and showLoading relies on these
    // numbers.
    body_->addWidget(pages_);
    body_->addWidget(loading);

    Column{Column{Row{Align{Qt::AlignTop, tile}, Flex{1, Column{title, line}.spacing(AppSpace::s4)}, Align{Qt::AlignTop, send_}}
                      .spacing(AppSpace::s12),
                  tabs_}
               .padding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, 0))
               .spacing(AppSpace::s12),
           Flex{1, body_}}
        .attachTo(this);
    // A changed profile only rebinds what is already loaded, so that rights and sides are right at
    // once; it sends no request.
    watch(userProfileProvider, [this](const auto&) { showLists(); });
    showLists();
    retranslateUi();
    launch(loadData(), "Loading the inter-company data");
}

QWidget* InterCompanyScreen::buildPartnershipsTab() {
    carriersList_ = cardList(u"inter-company-carriers"_s, &carriers_);
    // Each column but the last needs a gap, so one gap is added to the width before dividing by
    // card plus gap. With a gap of 12, a width of 700 gives 712 / 232 = 3 columns, and 3 cards
    // with 2 gaps take 684. The lower bound keeps one column when the list is narrower than a
    // card.
    carriersList_->setColumns([](int width) { return std::max(1, (width + AppSpace::s12) / (CarrierCard::cardWidth + AppSpace::s12)); });
    // The first function makes a blank card and the second fills it for a row. The handler gets
    // the company from the card and not from a row number, which could shift while the lists
    // reload.
    carriersList_->setRows<CarrierCard>(
        [this] { return new CarrierCard([this](const Json& company) { launch(requestPartnership(company), "Asking for a partnership"); }); },
        [this](CarrierCard& card, int row) { card.setCompany(carriers_.at(row)); });
    auto* noneLeft = new ThemedText(u"inter-company-no-carriers-text"_s, [] { return AppType::secondary(); }, 3);
    bindText(noneLeft, &ThemedText::setText, u"كل الشركات عندها شراكة معاك خلاص"_s,
             u"All available carriers already have an agreement"_s);
    // A plain ExchangeCard used only for its outline; it is not highlighted here.
    auto* noneCard = new ExchangeCard;
    Row{noneLeft}.padding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16)).attachTo(noneCard);
    noCarriers_ = withKey(noneCard, u"inter-company-no-carriers"_s);

    agreementsList_ = cardList(u"inter-company-agreements"_s, &agreements_);
    // The company id is read at each binding and not stored, so a rebind after a profile change
    // uses the new side.
    agreementsList_->setRows<AgreementCard>(
        [this] {
            return new AgreementCard([this](const Json& agreement, AppButton* button) {
                launch(acceptAgreement(agreement, button), "Accepting a partnership");
            });
        },
        [this](AgreementCard& card, int row) { card.setAgreement(agreements_.at(row), companyId()); });
    noAgreements_ = emptyState(u"inter-company-no-agreements"_s, u"handshake"_s);
    bindText(noAgreements_, &AppEmptyView::setTitle, u"لسه مفيش شراكات"_s, u"No partnership agreements yet"_s);
    noAgreements_->setIllustration(u"assets/illustrations/21_No_Integration_Agreements.webp"_s);

    auto* column =
        Column{sectionHeader(u"inter-company-available"_s, u"الشركات المتاحة"_s, u"Available Carriers"_s,
                             u"ابعت طلب شراكة لشركة تانية على المنصة"_s,
                             u"Send a partnership request to another carrier on the platform"_s),
               carriersList_, noCarriers_,
               sectionHeader(u"inter-company-partnerships"_s, u"الشراكات"_s, u"Partnership Agreements"_s,
                             u"شراكاتك مع الشركات التانية"_s, u"Active and pending agreements with partner carriers"_s),
               agreementsList_, noAgreements_, Stretch{}}
            .spacing(AppSpace::s16)
            .build();
    return tabBody(column, u"inter-company-partnerships-tab"_s);
}

// Serves both directions with the same layout, and stores the list and its placeholder in the
// members for that direction. It has to run once for each direction before showLists.
QWidget* InterCompanyScreen::buildTransfersTab(bool incoming) {
    // Refers to a member of the screen and not to a local, so the row function below can go on
    // using it after this method has returned.
    LazyListItems<Json>& items = incoming ? incoming_ : outgoing_;
    LazyList* list = cardList(incoming ? u"inter-company-incoming"_s : u"inter-company-outgoing"_s, &items);
    // Copied into the function that creates cards, and from there into each card, so nothing
    // refers to this local later.
    const TransferCard::Actions actions{
        .accept = [this](const Json& transfer, AppButton* button) { launch(acceptTransfer(transfer, button), "Accepting a transfer"); },
        .reject = [this](const Json& transfer, AppButton* button) { launch(rejectTransfer(transfer, button), "Rejecting a transfer"); }};
    list->setRows<TransferCard>([incoming, actions] { return new TransferCard(incoming, actions); },
                                [this, &items](TransferCard& card, int row) {
                                    // The right to act is asked for at each binding. It is passed
                                    // for outgoing transfers too, where the card ignores it
                                    // because only incoming ones can be pending here.
                                    card.setTransfer(items.at(row), mayActOnIncomingTransfers(signedInProfile()));
                                });
    AppEmptyView* empty = emptyState(incoming ? u"inter-company-no-incoming"_s : u"inter-company-no-outgoing"_s,
                                     incoming ? u"download"_s : u"upload"_s);
    empty->setIllustration(u"assets/illustrations/22_No_Intercompany_Transfers.webp"_s);
    if (incoming) {
        bindText(empty, &AppEmptyView::setTitle, u"لسه مفيش شحنات واردة"_s, u"No incoming transfers yet"_s);
        incomingList_ = list;
        noIncoming_ = empty;
    } else {
        bindText(empty, &AppEmptyView::setTitle, u"لسه مفيش شحنات صادرة"_s, u"No outgoing transfers yet"_s);
        outgoingList_ = list;
        noOutgoing_ = empty;
    }
    return tabBody(Column{list, empty, Stretch{}}.build(),
                   incoming ? u"inter-company-incoming-tab"_s : u"inter-company-outgoing-tab"_s);
}

// A profile in an error state counts as no profile, even if it still holds an earlier value.
std::optional<UserProfile> InterCompanyScreen::signedInProfile() const {
    const auto& profile = read(userProfileProvider);
    if (!profile.hasValue() || profile.hasError()) return std::nullopt;
    return profile.value();
}

// An empty string covers two cases, no usable profile and a profile without a company; callers
// test with isEmpty().
QString InterCompanyScreen::companyId() const {
    const std::optional<UserProfile> profile = signedInProfile();
    return profile ? profile->companyId.value_or(QString()) : QString();
}

// Brings rows, placeholders and tab labels in line with the stored records. It fetches nothing, so
// it can be called after each partial result and on a profile change.
void InterCompanyScreen::showLists() {
    // Available carriers are derived from the directory and the agreements together, so they have
    // to be worked out again when either changes.
    carriers_.setItems(availableCarriers(directory_, agreements_.items()));
    // Bound again, since who may act and the side of each agreement follow the profile.
    agreements_.setItems(agreements_.items());
    outgoing_.setItems(outgoing_.items());
    incoming_.setItems(incoming_.items());
    // Each list and its placeholder get opposite conditions on the same count, so exactly one of
    // the two is shown.
    noCarriers_->setVisible(carriers_.count() == 0);
    carriersList_->setVisible(carriers_.count() > 0);
    noAgreements_->setVisible(agreements_.count() == 0);
    agreementsList_->setVisible(agreements_.count() > 0);
    noOutgoing_->setVisible(outgoing_.count() == 0);
    outgoingList_->setVisible(outgoing_.count() > 0);
    noIncoming_->setVisible(incoming_.count() == 0);
    incomingList_->setVisible(incoming_.count() > 0);
    // The tab labels and the badge contain counts, so they are refreshed along with the rows and
    // not only on a change of language.
    retranslateUi();
}

void InterCompanyScreen::showLoading() { body_->setCurrentIndex(isLoading() ? 1 : 0); }

void InterCompanyScreen::retranslateUi() {
    tabs_->setTabText(0, partnershipsTabLabel(agreements_.count()));
    tabs_->setTabText(1, outgoingTabLabel(outgoing_.count()));
    tabs_->setTabText(2, incomingTabLabel(incoming_.count()));
    // The tab label counts the whole incoming list, while the badge counts just the pending ones:
    // with 5 incoming transfers of which 2 wait, the badge shows 2. It is hidden at 0.
    const int pending = pendingTransfers(incoming_.items());
    badge_->setText(QString::number(pending));
    badge_->setVisible(pending > 0);
    badge_->setAccessibleName(trText(u"مستنية: "_s, u"Pending: "_s) + QString::number(pending));
}

void InterCompanyScreen::reload() { launch(loadData(), "Loading the inter-company data"); }

// Loads the lists one after the other, because the later records need the names from the
// directory. A failure ends the sequence but keeps what has arrived: if the agreements fail, the
// new directory stays and the transfers remain as they were.
QCoro::Task<> InterCompanyScreen::loadData() {
    // The screen can be destroyed during any wait, so self is tested after each one before a
    // member is touched.
    QPointer self(this);
    // A counter and not a flag, because loads can overlap: a reload started during the first load
    // takes it from 1 to 2, and the end of either load leaves 1 for the other. Each path that
    // leaves the screen alive must reach the decrement below.
    ++loads_;
    showLoading();
    const QString company = companyId();
    // Without a company there is nothing to ask for, and clearing the lists keeps records of an
    // earlier company from staying on screen.
    if (company.isEmpty()) {
        directory_.clear();
        agreements_.setItems({});
        outgoing_.setItems({});
        incoming_.setItems({});
    } else {
        const auto repository = read(interCompanyRepositoryProvider);
        try {
            QList<Json> directory = co_await repository->directory();
            if (!self) co_return;
            // Must come before the move in the next step, which takes the contents out of
            // directory.
            const QHash<QString, Json> companies = companiesById(directory);
            directory_ = std::move(directory);
            showLists();
            QList<Json> agreements = co_await repository->agreements();
            if (!self) co_return;
            // Both sides are attached, since this company may be the requester of one agreement
            // and the target of another, and the card shows the opposite side.
            agreements = withCompanies(std::move(agreements), "requester_company_id", "requester", companies);
            agreements_.setItems(withCompanies(std::move(agreements), "target_company_id", "target", companies));
            showLists();
            QList<Json> outgoing = co_await repository->transfers(u"outgoing"_s);
            if (!self) co_return;
            // Only the receiving side is attached for outgoing transfers, because the card reads
            // "target" there.
            outgoing_.setItems(withCompanies(std::move(outgoing), "target_company_id", "target", companies));
            showLists();
            QList<Json> incoming = co_await repository->transfers(u"incoming"_s);
            if (!self) co_return;
            // The counterpart for incoming transfers: the card reads "source", the sender.
            incoming_.setItems(withCompanies(std::move(incoming), "source_company_id", "source", companies));
        } catch (...) {
            // The exception may arrive after the screen is gone, so the test is needed here too
            // before this is used as the parent of the message.
            if (!self) co_return;
            AppSnackbars::error(this, trText(u"مقدرناش نحمل بيانات الشركات الشريكة: "_s, u"Failed to load inter-company data: "_s) +
                                          friendlyErrorMessage(std::current_exception()));
        }
    }
    // Reached after success, failure and the case without a company alike, so the lists and the
    // loading view are settled in each.
    showLists();
    --loads_;
    showLoading();
}

// The record is taken by value: the coroutine outlives the call from the card, whose own copy may
// be replaced by a reload during the wait. The other actions do the same.
QCoro::Task<> InterCompanyScreen::requestPartnership(Json company) {
    if (companyId().isEmpty()) co_return;
    const QString name = exchangeText(company, "name");
    const auto repository = read(interCompanyRepositoryProvider);
    const QString target = exchangeText(company, "id");
    // No busy button is named, since a carrier card is tapped as a whole. The request lambda may
    // capture by reference because its locals live in the coroutine frame until the awaited change
    // is done.
    const auto change = co_await runChange(this,
                                           {.success = [name] { return partnershipRequestedText(name); },
                                            .failurePrefix = bilingual(u"الطلب ما اتبعتش: "_s, u"Failed to send request: "_s)},
                                           [&] { return repository->requestAgreement(target); });
    // A new agreement takes the company out of the available carriers, which shows once the lists
    // are fetched again.
    if (change.succeeded()) reload();
}

// Gives no success text to runChange, because the dialog at the end brings the news.
QCoro::Task<> InterCompanyScreen::acceptAgreement(Json agreement, AppButton* button) {
    QPointer self(this);
    const auto repository = read(interCompanyRepositoryProvider);
    const QString id = exchangeText(agreement, "id");
    const auto change = co_await runChange(this, {.busy = button, .failurePrefix = bilingual(u"خطأ: "_s, u"Error: "_s)},
                                           [&] { return repository->acceptAgreement(id); });
    if (!change.succeeded()) co_return;
    // The reload is launched and not awaited, so the lists refresh behind the dialog while the
    // user reads it.
    reload();
    co_await showCompaniesLinked(this);
}

// The pressed button is marked busy for the length of the request; the lists are fetched again
// only if it succeeded, so a failed one leaves the card as it was.
QCoro::Task<> InterCompanyScreen::acceptTransfer(Json transfer, AppButton* button) {
    const auto repository = read(interCompanyRepositoryProvider);
    const QString id = exchangeText(transfer, "id");
    const auto change = co_await runChange(
        this,
        {.busy = button,
         .success = bilingual(u"الشحنة اتقبلت واتضافت عندك"_s, u"Shipment accepted and created in your workspace"_s),
         .failurePrefix = bilingual(u"الشحنة ما اتقبلتش: "_s, u"Failed to accept shipment: "_s)},
        [&] { return repository->acceptTransfer(id); });
    if (change.succeeded()) reload();
}

QCoro::Task<> InterCompanyScreen::rejectTransfer(Json transfer, AppButton* button) {
    QPointer self(this);
    // The button belongs to a card that can be deleted while the dialog is open; the QPointer then
    // gives null instead of a dangling pointer.
    QPointer<AppButton> pressed(button);
    const std::optional<QString> reason = co_await promptRejectionReason(this);
    // Only a missing value stops here. An empty reason is a confirmed rejection and goes on to the
    // repository.
    if (!self || !reason) co_return;
    const auto repository = read(interCompanyRepositoryProvider);
    const QString id = exchangeText(transfer, "id");
    const auto change = co_await runChange(
        this, {.busy = pressed.data(), .failurePrefix = bilingual(u"الشحنة ما اترفضتش: "_s, u"Failed to reject transfer: "_s)},
        [&] { return repository->rejectTransfer(id, *reason); });
    if (!change.succeeded()) co_return;
    // Shown as a warning and not through the success text of runChange, so that a rejection does
    // not look like an acceptance.
    AppSnackbars::warning(this, trText(u"تم رفض الشحنة"_s, u"Transfer rejected"_s));
    reload();
}

// Collects the draft in a dialog and sends it. It returns quietly without a company, and stops
// with a message when no partnership is active, as the form would then have no carrier to choose.
QCoro::Task<> InterCompanyScreen::sendTransfer() {
    const QString company = companyId();
    if (company.isEmpty()) co_return;
    // The company id is passed along because the partner is the other side of each agreement.
    const QList<Json> partners = activePartners(agreements_.items(), company);
    if (partners.isEmpty()) {
        AppSnackbars::warning(this, trText(u"مفيش شراكات شغالة. اعمل شراكة الأول."_s,
                                           u"No active partnerships found. Establish a partnership first."_s));
        co_return;
    }
    QPointer self(this);
    const std::optional<InterCompanyTransferDraft> draft = co_await promptTransfer(this, partners);
    // Covers both the screen closed during the dialog and the form cancelled; past this point each
    // field of the draft has passed its check.
    if (!self || !draft) co_return;
    const auto repository = read(interCompanyRepositoryProvider);
    const auto change = co_await runChange(
        this,
        {.busy = send_,
         .success = bilingual(u"الشحنة اتبعتت"_s, u"Shipment transfer sent successfully"_s),
         .failurePrefix = bilingual(u"خطأ: "_s, u"Error: "_s)},
        [&] { return repository->sendTransfer(*draft); });
    if (change.succeeded()) reload();
}

}  // namespace tarvo
