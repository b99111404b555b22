/*
 * Shows the transactions of a scope that is fixed at construction, one page and one type filter at
 * a time. After construction showPage is the one place that changes the page and the type; it then
 * updates the chips and rebuilds the content through pageState. That content follows the provider
 * entry for the current scope, page and type, and shows the scope message, the empty message or
 * the list with its pager. The header's refresh and the error page's retry both go through reload.
 */
#include "features/finance/presentation/wallet/finance_transactions_screen.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "features/finance/presentation/shared/finance_card_texts.h"
#include "features/finance/presentation/shared/finance_choice_chips.h"
#include "features/finance/presentation/shared/finance_empty_state.h"
#include "features/finance/presentation/shared/finance_error_state.h"
#include "features/finance/presentation/shared/finance_filtered_list.h"
#include "features/finance/presentation/shared/finance_page_header.h"
#include "features/finance/presentation/shared/finance_tones.h"
#include "features/finance/presentation/shared/probe_pager.h"
#include "features/finance/presentation/shared/scope_required_state.h"
#include "features/finance/presentation/wallet/finance_transaction_row_view.h"
#include "features/finance/presentation/wallet/transactions_pending_bar.h"
#include "features/money/data/repositories/finance_repository.h"
#include "features/money/presentation/providers/finance_providers.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid. The first choice carries nullopt, which stands for no type filter.
const QList<FinanceChoice>& transactionTypeChoices() {
    static const QList<FinanceChoice> choices{
        {u"الكل"_s, u"All"_s, std::nullopt},
        {u"تحصيل كاش"_s, u"COD Collection"_s, u"courier_cash_collection"_s},
        {u"توريد عهدة"_s, u"Custody Handover"_s, u"courier_cash_settlement"_s},
        {u"عمولات"_s, u"Commissions"_s, u"courier_commission"_s},
        {u"صرف تجار"_s, u"Merchant Payouts"_s, u"merchant_payout"_s},
        {u"رسوم شحن"_s, u"Shipping Fees"_s, u"shipping_fee"_s},
        {u"تسويات"_s, u"Adjustments"_s, u"adjustment"_s},
    };
    return choices;
}

}  // namespace

// type_ reads scope_.type, not the parameter, which has already been moved from. This relies on
// scope_ being declared before type_ in the class, as members are initialised in declaration
// order.
FinanceTransactionsScreen::FinanceTransactionsScreen(FinanceTransactionsScope scope, QWidget* parent)
    : ConsumerView(parent), scope_(std::move(scope)), type_(scope_.type) {
    setObjectName(u"finance_transactions_screen"_s);
    auto* header =
        financePageHeader({.titleAr = u"الحركات المالية"_s,
                           .titleEn = u"Financial Transactions"_s,
                           .subtitleAr = u"اختار مندوب أو تاجر، وشوف حركاته ورصيده."_s,
                           .subtitleEn = u"Pick a courier or merchant to see their transactions and balance."_s,
                           .icon = u"swap_horiz"_s,
                           .refreshTipAr = u"تحديث الحركات"_s,
                           .refreshTipEn = u"Refresh Transactions"_s},
                          [this] { reload(); });
    // Choosing a type goes back to page 0, since a page number counted in one filter's list means
    // nothing in another: the fourth page of all types may not exist among the commissions.
    chips_ = new FinanceChoiceChips(
        u"transaction_type"_s, transactionTypeChoices(), type_,
        [this](const std::optional<QString>& type) { showPage(0, type); }, this);
    pageState_ = new RebuiltRegion;
    attachFilteredList(this, header, *chips_, pageState_);
    // This comes last because showPage uses chips_ and pageState_, which have no value until the
    // lines above set them.
    showPage(page_, type_);
}

// The key must hold the same values in the same order as the one in pageState; otherwise another
// entry would be invalidated and the page on screen would not be read again.
void FinanceTransactionsScreen::reload() {
    container().invalidate(
        financeTransactionsPageProvider({scope_.courierId, scope_.merchantId, page_, scope_.shipmentId, type_}));
}

// The type is taken by value because the pager passes type_ itself; the move then empties a copy,
// not the member being assigned. The fields are set before pageState runs, as it builds the
// provider key from them. The page is not range-checked here.
void FinanceTransactionsScreen::showPage(int page, std::optional<QString> type) {
    page_ = page;
    type_ = std::move(type);
    chips_->setSelected(type_);
    pageState_->setContent(pageState());
}

QWidget* FinanceTransactionsScreen::pageState() {
    // Each call makes a new inner region and a view that fills it through show, so a result lands
    // in the region built for its own request.
    auto* content = new RebuiltRegion;
    const auto show = [this, content](const FinanceTransactionsPage& page) {
        // Tested before the rows, because a page that requires a scope may also have no rows and
        // would then read as an ordinary empty result.
        if (page.scopeRequired) return content->setContent(new ScopeRequiredState);
        if (page.rows.isEmpty())
            return content->setContent(new FinanceEmptyState(
                bilingual(u"مفيش حركات مالية هنا"_s, u"No Transactions in This Scope"_s),
                [days = page.windowDays] { return transactionsEmptyMessage(days); }, financeMutedIcon(u"inbox"_s)));
        std::vector<LayoutItem> rows;
        for (const FinanceTransactionRow& row : page.rows) rows.emplace_back(new FinanceTransactionRowView(row));
        // The stretch after the rows keeps a short list at the top of the page body.
        auto* list = withKey(new AppPageBody(Column{Column{std::move(rows)}.spacing(AppSpace::s4), Stretch{}}.build(),
                                             AppPageBody::fullWidth),
                             u"finance_transactions_list"_s);
        // The list takes the height left between the pending bar and the pager. page_ counts from
        // zero, so the second page is 1, and the handlers read page_ and type_ at the press rather
        // than keeping copies.
        content->setContent(Column{new TransactionsPendingBar(page), Flex{1, list},
                                   new ProbePager(
                                       page_, FinanceRepository::pageSize, page.hasMore,
                                       [this] { showPage(page_ - 1, type_); }, [this] { showPage(page_ + 1, type_); })}
                                .spacing(AppSpace::s12)
                                .build());
    };
    return new AsyncValueView(
        financeTransactionsPageProvider({scope_.courierId, scope_.merchantId, page_, scope_.shipmentId, type_}),
        content,
        {.show = show,
         .loading = bilingual(u"جاري تحميل الحركات المالية"_s, u"Loading financial transactions..."_s),
         .errorPage = financeErrorPage([this] { reload(); })},
        nullptr, container());
}

}  // namespace tarvo
