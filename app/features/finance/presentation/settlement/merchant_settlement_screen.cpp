/*
 * Lays out two regions: the period card, with the merchant field and two date buttons, and the
 * review below it. Choosing a merchant or a date stores it in merchantId_, start_ or end_ and
 * calls showReview(), which replaces the whole review with views made for those three values. The
 * figures' card passes its amount back to confirmSettlement() or settleDebt(), coroutines that
 * send the same merchant and period along. Until a merchant is chosen the review stays empty and
 * both coroutines return at once.
 */
#include "features/finance/presentation/settlement/merchant_settlement_screen.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/app_type.h"
#include "core/theme/theme_in_force.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/dialogs/app_confirm_dialog.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/fields/form_field.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/placeholders/app_error_view.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/text/themed_text.h"
#include "features/finance/presentation/invoices/merchant_invoices_panel.h"
#include "features/finance/presentation/invoices/settle_merchant_debt_dialog.h"
#include "features/finance/presentation/settlement/merchant_settlement_preview_card.h"
#include "features/finance/presentation/settlement/merchant_settlement_texts.h"
#include "features/finance/presentation/shared/merchant_picker.h"
#include "features/finance/presentation/shared/merchant_settlement_date_button.h"
#include "features/money/presentation/providers/wallet_controller.h"
#include "features/money/presentation/providers/wallet_providers.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"
#include "framework/view/row_when_wide.h"

#include <QtCore/QPointer>
#include <QtWidgets/QComboBox>

// Texts written in Arabic alone are shown so in both languages.
namespace tarvo {

namespace {

constexpr int settlementDatesRowFrom = 600;
constexpr int settlementStateHeight = 200;
constexpr int merchantFieldHeight = 104;

// A failed read of the page, titled, with its retry.
AsyncErrorPage settlementErrorPage(const QString& key, TextSource title, std::function<void()> retry,
                                   bool compact = false) {
    // The title is bound, while the message of a failure comes in later through the returned
    // function. That function holds the view by a bare pointer, so it must not be called once the
    // view is gone.
    auto* view = bindText(withKey(new AppErrorView(QString(), std::move(retry)), key), &AppErrorView::setTitle,
                          std::move(title));
    view->setCompact(compact);  // the merchant field is one line, not a section
    return {view, [view](const QString& message) { view->setMessage(message); }};
}

}  // namespace

MerchantSettlementScreen::MerchantSettlementScreen(std::function<QDateTime()> now, QWidget* parent)
    : ConsumerView(parent), now_(std::move(now)) {
    setObjectName(u"merchant_settlement_screen"_s);
    // One reading of the clock gives both ends, so they cannot fall on either side of a month's
    // turn. Opened on 17 March at 14:30, the page starts with 1 March 00:00 to 17 March 14:30.
    end_ = now_();
    const QDate today = end_.date();
    start_ = QDateTime(QDate(today.year(), today.month(), 1), QTime(0, 0));
    auto* header = new AppPageHeader;
    bindText(header, &AppPageHeader::setTitle, u"تسوية حساب التاجر"_s, u"Merchant Account Settlement"_s);
    bindText(header, &AppPageHeader::setSubtitle, u"راجع الحساب الأول، وبعدين اقفله"_s,
             u"Review the account first, then close it"_s);
    header->setIcon(materialIcon(u"handshake"_s, [] { return themeInForce().scheme.primary; }));
    // Both regions must exist before periodCard() and the body's column take them in below.
    picker_ = new RebuiltRegion;
    review_ = new RebuiltRegion;
    auto* body = withKey(new AppPageBody(Column{periodCard(), review_, Stretch{}}.spacing(AppSpace::s16).build()),
                         u"merchant_settlement_body"_s);
    body->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16));
    Column{header, Flex{1, body}}.attachTo(this);
    // Comes last because it fills picker_, which periodCard() has already placed in the card.
    showMerchants();
}

// Reads start_ and end_ for the buttons' first dates, so the constructor sets the period before
// calling it.
QWidget* MerchantSettlementScreen::periodCard() {
    // Asks the clock at each call instead of keeping the constructor's day, so a page left open
    // past midnight can answer with the new day.
    const auto today = [this] { return now_().date(); };
    auto* from = new MerchantSettlementDateButton(
        bilingual(u"من تاريخ"_s, u"From date"_s), start_.date(),
        [this](QDate day) {
            // The day is stored first, since showReview() builds its key from start_. The button
            // is looked up by key because `from` has no value yet while its own constructor
            // arguments are being built, so the callback could not copy it.
            start_ = QDateTime(day, QTime(0, 0));
            findChild<MerchantSettlementDateButton*>(u"settlement_period_start"_s)->setDate(day);
            showReview();
        },
        today);
    auto* to = new MerchantSettlementDateButton(
        bilingual(u"لحد تاريخ"_s, u"To date"_s), end_.date(),
        [this](QDate day) {
            end_ = QDateTime(day, QTime(0, 0));
            findChild<MerchantSettlementDateButton*>(u"settlement_period_end"_s)->setDate(day);
            showReview();
        },
        today);
    // These keys must match the names the two callbacks look up: the result of findChild() is used
    // without a null check.
    withKey(from, u"settlement_period_start"_s);
    withKey(to, u"settlement_period_end"_s);
    auto* card = new AppSectionCard(
        Column{picker_, new RowWhenWide(settlementDatesRowFrom, AppSpace::s12, {from, to})}.spacing(AppSpace::s16).build());
    bindText(card, &AppSectionCard::setTitle, u"اختار التاجر والفترة"_s, u"Merchant and Period"_s);
    return card;
}

void MerchantSettlementScreen::showMerchants() {
    auto* field = new RebuiltRegion;
    auto* merchants = new AsyncValueView(
        merchantsProvider, field,
        {.show =
             [this, field](const QList<Json>& rows) {
                 // Each new list of merchants makes a new picker; handing it merchantId_ carries
                 // the choice over when the list is read again.
                 QComboBox* picker = merchantPicker(u"settlement_merchant"_s, rows, merchantId_, [this](const QString& id) {
                     merchantId_ = id;
                     showReview();
                 });
                 // The stretch takes what is left of the fixed height, which keeps the field at
                 // the top.
                 field->setContent(Column{FormField{.control = picker, .label = bilingual(u"التاجر"_s, u"Merchant"_s)}.layout(),
                                          Stretch{}}
                                       .build());
             },
         .loading = bilingual(u"جاري تحميل التجار"_s, u"Loading merchants"_s),
         .errorPage = settlementErrorPage(
             u"settlement_merchants_error"_s, bilingual(u"مقدرناش نحمل التجار"_s, u"We could not load the merchants"_s),
             [this] { container().invalidate(merchantsProvider); }, true)},
        nullptr, container());
    // As tall as the field, whichever state shows: the stack would take its tallest page's height.
    merchants->setFixedHeight(merchantFieldHeight);
    picker_->setContent(merchants);
}

void MerchantSettlementScreen::showReview() {
    // Leaving here also protects the lines below, which read *merchantId_ without asking again.
    if (!merchantId_) return review_->clear();
    // The key holds the merchant and both ends of the period, so a change to one of them asks for
    // other figures. The retry keeps a copy and so reads again exactly the period that failed.
    const auto key = merchantSettlementPreviewProvider({*merchantId_, start_, end_});
    auto* card = new RebuiltRegion;
    auto* preview = new AsyncValueView(
        key, card,
        {.show =
             [this, card](const MerchantSettlementPreview& figures) {
                 // The region gets a function that makes the card, not the card itself, so the
                 // figures are captured by value: the reference need not outlive this call.
                 card->setDrawn([this, figures] {
                     return new MerchantSettlementPreviewCard(
                         figures,
                         {.issueStatement =
                              [this](double net) { launch(confirmSettlement(net), "Issuing a settlement statement"); },
                          .settleDebt = [this](double due) { launch(settleDebt(due), "Settling a merchant debt"); }});
                 });
             },
         .loading = bilingual(u"جاري تحميل حساب التاجر"_s, u"Loading the merchant account"_s),
         .errorPage =
             settlementErrorPage(u"settlement_preview_error"_s,
                                 bilingual(u"مقدرناش نحمل حساب التاجر"_s, u"We could not load the merchant account"_s),
                                 [this, key] { container().invalidate(key); })},
        nullptr, container());
    // A floor, not a fixed height: the loading and error states keep some room, and the figures
    // may grow past it.
    preview->setMinimumHeight(settlementStateHeight);
    auto* heading = new ThemedText(u"settlement_review_heading"_s, [] { return AppType::sectionTitle(); });
    bindText(heading, u"حساب التاجر في الفترة دي"_s, u"The merchant account for this period"_s);
    // The statements panel is given the merchant alone, so the chosen period does not narrow it,
    // though each change of a date makes it anew.
    review_->setContent(
        Column{heading, new AppSectionCard(preview), new MerchantInvoicesPanel(*merchantId_)}.spacing(AppSpace::s12).build());
}

// Asks for confirmation, then has the wallet controller issue the statement. The net payout only
// fills the question; the controller receives the merchant and the period, not the amount.
QCoro::Task<> MerchantSettlementScreen::confirmSettlement(double netPayout) {
    if (!merchantId_) co_return;
    // The page may be destroyed during either wait. The pointer then turns null, and it is checked
    // after each wait before a member is touched.
    QPointer self(this);
    const bool confirmed = co_await AppConfirmDialog::show(
        this, trText(u"تأكيد تسوية الحساب"_s, u"Confirm Account Settlement"_s), confirmSettlementMessage(netPayout),
        materialIcon(u"lock"_s, [] { return AppPalette::white; }), trText(u"تأكيد التسوية"_s, u"Confirm Settlement"_s),
        {.cancelLabel = AppConfirmDialog::defaultCancelLabel(), .destructive = true});
    if (!self || !confirmed) co_return;
    WalletController& controller = read(walletControllerProvider.notifier());
    const ActionOutcome<> outcome = co_await controller.generateMerchantInvoice(*merchantId_, start_, end_);
    if (!self) co_return;
    // A failure ends here with its reason shown; the merchant and the period stay as chosen for
    // another try.
    if (!outcome) {
        AppSnackbars::error(this, trText(u"الحساب ما اتقفلش: "_s, u"The account was not closed: "_s) +
                                      friendlyErrorMessage(outcome.error()));
        co_return;
    }
    AppSnackbars::success(this, trText(u"كشف التسوية طلع، وظهر في حساب التاجر."_s,
                                       u"The settlement statement was issued and shows in the merchant account."_s));
    // Reached only on success, so that the merchant's statements are read again with the new one;
    // a cancelled or failed run leaves them as they were.
    container().invalidate(merchantInvoicesProvider);
}

// The dialog gets the amount, the period and the container and does the rest. Nothing of the page
// is used after the wait, so no guard is needed here.
QCoro::Task<> MerchantSettlementScreen::settleDebt(double amountDue) {
    if (!merchantId_) co_return;
    co_await showSettleMerchantDebtDialog(this, {*merchantId_, amountDue, start_, end_}, container());
}

}  // namespace tarvo
