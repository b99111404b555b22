/*
 * Shows one runsheet's settlement behind two gates: the user's profile must allow reading courier
 * money, and only then is the settlement preview read. Every arrival of the preview makes the card
 * anew through previewCard(), with its money rows, blockers and buttons. settle() and reopen()
 * each wait for a dialog or flow opened over the page, and their running state lives in settling_
 * and reopening_, not in the buttons, which a reload replaces. showBusy() copies that state onto
 * whichever buttons exist, so it follows every change of a flag and every new card.
 */
#include "features/finance/presentation/settlement/runsheet_settlement_detail_screen.h"

#include "core/localization/app_locale_registry.h"
#include "core/localization/bound_text.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_back_button.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/text/themed_text.h"
#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/finance/presentation/custody/digital_collections_review_section.h"
#include "features/finance/presentation/settlement/reopen_runsheet_dialog.h"
#include "features/finance/presentation/shared/finance_empty_state.h"
#include "features/finance/presentation/shared/finance_error_state.h"
#include "features/finance/presentation/shared/finance_money_row.h"
#include "features/finance/presentation/shared/finance_page_header.h"
#include "features/finance/presentation/shared/finance_tones.h"
#include "features/money/presentation/providers/finance_providers.h"
#include "features/operations/presentation/providers/runsheet_settlement_entry.h"
#include "framework/async/launch.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QPointer>

namespace tarvo {

namespace {

constexpr int blockerLines = 4;

// The blocker is copied into the bound function, so its message can be worked out again after the
// preview it came from is gone.
QWidget* blockerLine(const SettlementBlocker& blocker) {
    return bindText(new ThemedText(u"settlement_detail_blocker"_s, [] { return AppType::body(); }, blockerLines),
                    [blocker] { return blocker.localizedMessage(); });
}

}  // namespace

// A profile that readsCourierMoney() refuses counts as empty, so the restriction notice stands in
// place of the detail.
RunsheetSettlementDetailScreen::RunsheetSettlementDetailScreen(qint64 runsheetId, QWidget* parent)
    : ConsumerView(parent), runsheetId_(runsheetId) {
    setObjectName(u"runsheet_settlement_detail_screen"_s);
    detail_ = new RebuiltRegion;
    // The profile decides first: while it loads nothing else is read.
    auto* access = withKey(
        new AsyncValueView(
            userProfileProvider, detail_,
            {.show =
                 [this](const std::optional<UserProfile>& profile) {
                     // A profile can arrive more than once, for example after a retry. built_
                     // keeps the first detail view and what it shows; without access nothing is
                     // built, so the preview is not asked for.
                     if (built_ || !readsCourierMoney(profile)) return;
                     built_ = true;
                     detail_->setContent(detailView());
                 },
             .isEmpty = [](const std::optional<UserProfile>& profile) { return !readsCourierMoney(profile); },
             .empty = {.title = bilingual(u"حسابك مش مسموحله يعمل تسوية"_s, u"Settlement Access Restricted"_s),
                       .message = bilingual(u"كلم مدير الشركة يديك الصلاحية"_s,
                                            u"Contact your company administrator to request settlement access."_s),
                       .icon = financeMutedIcon(u"lock"_s)},
             .loading = bilingual(u"جاري التحقق من الحساب"_s, u"Verifying permissions..."_s),
             .errorPage = financeErrorPage([this] { container().invalidate(userProfileProvider); })},
            nullptr, container()),
        u"settlement_detail_access"_s);
    Column{Flex{1, access}}.attachTo(this);
}

// Runs once for the page. Later figures change only the content of `card`, while the header, the
// body and its padding stay.
QWidget* RunsheetSettlementDetailScreen::detailView() {
    const QString id = QString::number(runsheetId_);
    auto* header = financePageHeader(
        {.titleAr = u"تسوية شيت #"_s + id,
         .titleEn = u"Runsheet #"_s + id + u" Settlement"_s,
         .subtitleAr = u"الأرقام دي محسوبة من الشيت، وتحتها أي حاجة مانعة التسوية."_s,
         .subtitleEn = u"These figures come from the runsheet, with anything blocking the settlement below."_s,
         .icon = u"fact_check"_s,
         .refreshTipAr = u"تحديث التسوية"_s,
         .refreshTipEn = u"Refresh Settlement"_s},
        [this] { reloadPreview(); });
    // Back leads to the settlements list by its route, not to the previous page, so it works the
    // same wherever the page was opened from.
    header
        ->setBack([this] { container().read(routerProvider)->go(runsheetSettlementsRoute()); },
                  u"settlement_detail_back"_s, bilingual(u"رجوع للتقفيلات"_s, u"Back to Settlements"_s))
        ->setIconColour([] { return AppColors::textOn(); });

    auto* card = new RebuiltRegion;
    auto* body = withKey(new AppPageBody(Column{card, Stretch{}}.build()), u"settlement_detail_list"_s);
    body->setContentPadding(QMargins(0, AppSpace::s12, 0, AppSpace::s12));
    // The view's page is `body`, but its figures go into `card` inside it. A preview with `found`
    // false has been read without failing, so it gets the empty view and not the error page.
    auto* preview = withKey(
        new AsyncValueView(
            runsheetSettlementPreviewProvider(runsheetId_), body,
            {.show = [this, card](const RunsheetSettlementPreview& shown) { card->setContent(previewCard(shown)); },
             .isEmpty = [](const RunsheetSettlementPreview& shown) { return !shown.found; },
             .empty = {.title = bilingual(u"التسوية مش متاحة"_s, u"Settlement Unavailable"_s),
                       .message = bilingual(u"الشيت مش موجود، أو حسابك مش مسموحله يشوفه"_s,
                                            u"Runsheet does not exist or is outside your access scope."_s),
                       .icon = financeMutedIcon(u"verified"_s)},
             .loading = bilingual(u"جاري تحميل التسوية"_s, u"Loading settlement preview..."_s),
             .errorPage = financeErrorPage([this] { reloadPreview(); })},
            nullptr, container()),
        u"settlement_detail_preview"_s);
    return Column{header, Flex{1, preview}}.padding(AppSpace::s16).spacing(AppSpace::s12).build();
}

// Lists the backend's figures as they came: the net and the variance are not worked out here. The
// order of the rows is the order on the card.
QWidget* RunsheetSettlementDetailScreen::previewCard(const RunsheetSettlementPreview& preview) {
    const bool closed = preview.isClosed();
    std::vector<LayoutItem> rows;
    rows.emplace_back(keyedMoneyRow(u"settlement_detail_cod"_s, u"إجمالي التحصيل"_s, u"Total COD Collected"_s,
                               preview.expectedCod));
    // The split appears only when some of the collection is digital. With 300 digital, all by
    // InstaPay, the cash and InstaPay rows are added and the Vodafone row is left out; with 0
    // digital neither channel is looked at.
    if (preview.expectedDigitalCod > 0) {
        rows.emplace_back(keyedMoneyRow(u"settlement_detail_cash_cod"_s, u"كاش في إيد المندوب"_s, u"Physical Cash COD"_s,
                                   preview.expectedCashCod));
        if (preview.expectedInstapayCod > 0)
            rows.emplace_back(keyedMoneyRow(u"settlement_detail_instapay"_s, u"تحويلات إنستاباي"_s, u"InstaPay Transfers"_s,
                                       preview.expectedInstapayCod));
        if (preview.expectedVodafoneCod > 0)
            rows.emplace_back(keyedMoneyRow(u"settlement_detail_vodafone"_s, u"تحويلات فودافون كاش"_s,
                                       u"Vodafone Cash Transfers"_s, preview.expectedVodafoneCod));
    }
    rows.emplace_back(keyedMoneyRow(u"settlement_detail_commission"_s, u"العمولة"_s, u"Courier Commission"_s,
                               preview.commissionAmount));
    rows.emplace_back(keyedMoneyRow(u"settlement_detail_net"_s, u"صافي الكاش المتوقع"_s, u"Expected Net Cash"_s,
                               preview.expectedNetCash));
    // Handed-over cash and its variance are shown only for a closed settlement; before that the
    // card stops at the expected net.
    if (closed) {
        rows.emplace_back(keyedMoneyRow(u"settlement_detail_settled"_s, u"اللي اتورد فعلا"_s, u"Actual Cash Handed Over"_s,
                                   preview.settledCash));
        rows.emplace_back(keyedMoneyRow(u"settlement_detail_variance"_s, u"فرق التسوية"_s, u"Settlement Variance"_s,
                                   preview.variance));
    }
    // Blockers are listed whether the settlement is open or closed, one row each, and an empty
    // list adds nothing.
    for (const SettlementBlocker& blocker : preview.blockers) rows.emplace_back(blockerLine(blocker));
    // Verifications still pending bring the section in even when the digital amount is 0. It is
    // handed reloadPreview() so that it can have the figures read again.
    if (preview.expectedDigitalCod > 0 || preview.pendingDigitalVerifications > 0)
        rows.emplace_back(new DigitalCollectionsReviewSection(runsheetId_, [this] { reloadPreview(); }, container()));

    // Settling needs the backend's yes and an open settlement; otherwise the button stays, disabled.
    // The buttons are made anew with every reload of the figures; the busy state outlives them.
    settleButton_ = withKey(new AppButton({}, {}, AppButtonVariant::primary), u"open-financial-settlement"_s);
    settleButton_->setIcon(materialIcon(u"account_balance_wallet"_s, [] { return AppPalette::white; }));
    // Both conditions count: a preview that says canSettle but is already closed leaves the button
    // without a handler.
    if (preview.canSettle && !closed)
        settleButton_->setOnPressed([this] { launch(settle(), "Settling a runsheet's custody"); });
    rows.emplace_back(
        Align{Qt::AlignLeading, bindText(settleButton_.data(), u"تسوية عهدة المندوب"_s, u"Settle Courier Custody"_s)});
    // Forgets the previous card's button first, because an open settlement has none and showBusy()
    // would otherwise still reach for the old one.
    reopenButton_ = nullptr;
    if (closed) {
        reopenButton_ = withKey(new AppButton({}, [this] { launch(reopen(), "Reopening a runsheet's settlement"); },
                                              AppButtonVariant::secondary),
                                u"reopen-financial-settlement"_s);
        reopenButton_->setIcon(materialIcon(u"restore"_s, [] { return AppColors::textOn(); }));
        rows.emplace_back(Align{Qt::AlignLeading, bindText(reopenButton_.data(), u"افتح الشيت تاني للمراجعة"_s,
                                                           u"Reopen Runsheet for Financial Audit"_s)});
    }
    // Must follow the making of both buttons. The reopen dialog has the preview read again before
    // reopen() resumes, so a new card can be built while reopening_ is still true, and its button
    // has to show that.
    showBusy();

    auto* card = withKey(new AppSectionCard(Column{std::move(rows)}.spacing(AppSpace::s10).build()),
                         u"settlement_detail_card"_s);
    // The courier's name is data, the same in both languages, so it is set directly while the
    // subtitle is bound.
    card->setTitle(preview.courierName);
    bindText(card, &AppSectionCard::setSubtitle, closed ? u"التسوية خلصت"_s : u"مراجعة التسوية"_s,
             closed ? u"Settlement Closed"_s : u"Settlement Preview"_s);
    return card;
}

// Only marks the preview as stale; the new figures come back through the view's show function,
// which builds the next card. The header's refresh, the error page's retry and the digital
// collections section all come through here.
void RunsheetSettlementDetailScreen::reloadPreview() {
    container().invalidate(runsheetSettlementPreviewProvider(runsheetId_));
}

void RunsheetSettlementDetailScreen::showBusy() {
    // Either pointer may be null: no card has been built yet, or the settlement is open and has no
    // reopen button.
    if (settleButton_) settleButton_->setLoading(settling_);
    if (reopenButton_) reopenButton_->setLoading(reopening_);
}

QCoro::Task<> RunsheetSettlementDetailScreen::settle() {
    // The flag is checked and set before the first wait, so a second press during a running
    // settlement returns at once and opens nothing.
    if (settling_) co_return;
    settling_ = true;
    showBusy();
    // Leaving the page destroys it while this coroutine still waits; the flags and buttons may be
    // touched only if the guard still holds.
    const QPointer guard(this);
    co_await openRunsheetSettlement(this, runsheetId_);
    if (!guard) co_return;
    // Cleared when the flow returns, whatever came of it, so the button can be used again after a
    // dismissal too.
    settling_ = false;
    showBusy();
}

// Has its own flag, so that a running settlement and a running reopening are shown each on its own
// button.
QCoro::Task<> RunsheetSettlementDetailScreen::reopen() {
    if (reopening_) co_return;
    reopening_ = true;
    showBusy();
    const QPointer guard(this);
    // The result is not needed: on success the dialog has already had the preview read again and
    // shown its message, and on a cancel nothing has changed.
    co_await showReopenRunsheetDialog(this, runsheetId_, container());
    if (!guard) co_return;
    reopening_ = false;
    showBusy();
}

}  // namespace tarvo
