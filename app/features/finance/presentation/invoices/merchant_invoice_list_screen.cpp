/*
 * Shows merchant invoices one page at a time, filtered by a row of state chips. Chips and pager
 * both go through showPage, which stores page and filter, marks the chip and puts a new async view
 * into the region; the loaded page is then drawn as a summary bar, cards and a pager. page_ and
 * state_ are the shared state, and together they form the key for reading and for refreshing.
 */
#include "features/finance/presentation/invoices/merchant_invoice_list_screen.h"

#include "core/localization/bound_text.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "features/finance/presentation/invoices/invoice_card.h"
#include "features/finance/presentation/invoices/invoice_summary_bar.h"
#include "features/finance/presentation/shared/finance_chips_bar.h"
#include "features/finance/presentation/shared/finance_choice_chips.h"
#include "features/finance/presentation/shared/finance_error_state.h"
#include "features/finance/presentation/shared/finance_page_header.h"
#include "features/finance/presentation/shared/finance_pager.h"
#include "features/finance/presentation/shared/finance_tones.h"
#include "features/money/data/repositories/finance_repository.h"
#include "features/money/presentation/providers/finance_providers.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

// The third value of a choice is the filter sent to the provider, and nullopt under "All" means no
// filter. "merchant_owes" is a filter only, not one of the states that InvoicePaymentState names.
// The list is built once and handed out by reference.
const QList<FinanceChoice>& invoiceStateChoices() {
    static const QList<FinanceChoice> choices{
        {u"الكل"_s, u"All"_s, std::nullopt},
        {u"مستنية الصرف"_s, u"Awaiting Payout"_s, u"awaiting_payout"_s},
        {u"اتصرفت ولسه ما اتدفعتش"_s, u"Released · Unpaid"_s, u"released"_s},
        {u"مدفوعة"_s, u"Paid"_s, u"paid"_s},
        {u"على التاجر مديونية"_s, u"Merchant Debit"_s, u"merchant_owes"_s},
        {u"مسودة"_s, u"Draft"_s, u"draft"_s},
    };
    return choices;
}

}  // namespace

// Moving initialState out leaves the other options intact, so embedded can still be read below.
// The chips and the region must exist before the closing showPage call, which uses both.
MerchantInvoiceListScreen::MerchantInvoiceListScreen(MerchantInvoiceListOptions options, QWidget* parent)
    : ConsumerView(parent), merchantView_(options.merchantView), state_(std::move(options.initialState)) {
    setObjectName(u"merchant_invoice_list_screen"_s);
    // A new filter starts again at page 0, since a later page of the old filter need not exist in
    // the new one.
    chips_ = new FinanceChoiceChips(u"invoice_state"_s, invoiceStateChoices(), state_,
                                    [this](const std::optional<QString>& state) { showPage(0, state); }, this);
    pageState_ = new RebuiltRegion;
    std::vector<LayoutItem> parts;
    if (options.embedded) {
        parts.emplace_back(Space{AppSpace::s4});  // the embedding page has its own header and refresh
    } else {
        QList<QWidget*> before;
        // The wallet action is offered only to the merchant; for staff the list of leading actions
        // stays empty.
        if (merchantView_) {
            auto* wallet = new AppButton(
                {}, [this] { read(routerProvider)->go(walletRoute()); }, AppButtonVariant::secondary);
            wallet->setIcon(materialIcon(u"account_balance_wallet"_s, [] { return AppColors::textOn(); }));
            before << bindText(withKey(wallet, u"invoices_wallet"_s), u"الرصيد والتحويلات"_s, u"Balance & payouts"_s);
        }
        parts.emplace_back(financePageHeader(
            {.titleAr = merchantView_ ? u"فواتيري"_s : u"فواتير التجار"_s,
             .titleEn = merchantView_ ? u"My Invoices"_s : u"Merchant Invoices"_s,
             .subtitleAr = u"الفواتير اللي لسه ما اتدفعتش بتظهر الأول، بالصافي المحسوب في كل فاتورة."_s,
             .subtitleEn = u"Unpaid invoices come first, with the net calculated on each invoice."_s,
             .icon = u"receipt_long"_s,
             .refreshTipAr = u"تحديث الفواتير"_s,
             .refreshTipEn = u"Refresh Invoices"_s,
             .actionsBefore = before},
            [this] { reload(); }));
    }
    parts.emplace_back(new FinanceChipsBar(chips_->chips()));
    parts.emplace_back(Flex{1, pageState_});
    Column{std::move(parts)}.padding(AppSpace::s16).spacing(AppSpace::s12).attachTo(this);
    // Draws the first page through the same path as later changes, so the initial filter and the
    // marked chip agree from the start.
    showPage(page_, state_);
}

// Uses the same three-part key as pageState(), so exactly the page on show is read again, with its
// filter. Pages seen earlier are not invalidated.
void MerchantInvoiceListScreen::reload() {
    container().invalidate(merchantInvoicesPageProvider({std::nullopt, page_, state_}));
}

// The filter is taken by value because the pager passes state_ itself: the copy is made before
// state_ is overwritten. Both members must be set before pageState() runs, as it builds the
// provider key from them.
void MerchantInvoiceListScreen::showPage(int page, std::optional<QString> state) {
    page_ = page;
    state_ = std::move(state);
    chips_->setSelected(state_);
    pageState_->setContent(pageState());
}

// The inner region sits inside the page body, so the callback can replace the rows while the body
// around them stays.
QWidget* MerchantInvoiceListScreen::pageState() {
    auto* content = new RebuiltRegion;
    auto* list = withKey(new AppPageBody(content, AppPageBody::fullWidth), u"invoice_list"_s);
    const auto show = [this, content](const MerchantInvoicesPage& page) {
        std::vector<LayoutItem> rows{new InvoiceSummaryBar(page, merchantView_)};
        for (const MerchantInvoiceRow& row : page.rows) rows.emplace_back(new InvoiceCard(row, merchantView_));
        // The pager keeps the filter and moves by one: on page 0 the next action calls showPage(1,
        // state_). Both callbacks read the members when pressed, not when the pager is built.
        rows.emplace_back(new FinancePager(
            page_, FinanceRepository::pageSize, int(page.total), page.hasMore, [this] { showPage(page_ - 1, state_); },
            [this] { showPage(page_ + 1, state_); }));
        rows.emplace_back(Stretch{});
        content->setContent(Column{std::move(rows)}.spacing(AppSpace::s12).build());
    };
    // Emptiness is judged by the total, not by the rows. A page with no rows but a total of 40
    // still gets its summary bar and pager, so the user can move back.
    return new AsyncValueView(
        merchantInvoicesPageProvider({std::nullopt, page_, state_}), list,
        {.show = show,
         .isEmpty = [](const MerchantInvoicesPage& page) { return page.total == 0; },
         .empty = {.title = bilingual(u"مفيش فواتير في الحالة دي"_s, u"No Invoices in This State"_s),
                   .message = bilingual(u"فواتير الفترات هتظهر هنا أول ما تطلع."_s,
                                        u"Period settlement invoices will appear here once issued."_s),
                   .icon = financeMutedIcon(u"verified"_s)},
         .loading = bilingual(u"جاري تحميل فواتير التجار"_s, u"Loading merchant invoices..."_s),
         .errorPage = financeErrorPage([this] { reload(); })},
        nullptr, container());
}

}  // namespace tarvo
