/*
 * Connects the money routes to their screens. A screen with arguments is registered with three
 * functions: one reads a small argument struct from the RouteState, one describes that struct as
 * named text lines, and one builds the widget from it. Screens without arguments register a
 * builder alone. The invoice list and detail each serve two routes, so their readers also ask
 * isMerchantView which route was matched. A new argument has to be added to the struct, its
 * reader, its describer and its builder together.
 */
#include "features/finance/presentation/finance_screens.h"

#include "core/router/app_page.h"
#include "core/router/argument_lines.h"
#include "core/router/route_arguments.h"
#include "core/router/screen_registration.h"
#include "features/finance/presentation/accounting/accounting_ledger_screen.h"
#include "features/finance/presentation/accounting/admin_accounting_screen.h"
#include "features/finance/presentation/custody/courier_custody_screen.h"
#include "features/finance/presentation/finance_pages.h"
#include "features/finance/presentation/home/finance_home_screen.h"
#include "features/finance/presentation/invoices/merchant_invoice_detail_screen.h"
#include "features/finance/presentation/invoices/merchant_invoice_list_screen.h"
#include "features/finance/presentation/settlement/cash_settlement_screen.h"
#include "features/finance/presentation/settlement/merchant_settlement_screen.h"
#include "features/finance/presentation/settlement/runsheet_settlement_detail_screen.h"
#include "features/finance/presentation/settlement/runsheet_settlement_screen.h"
#include "features/finance/presentation/wallet/finance_transactions_screen.h"
#include "features/finance/presentation/wallet/wallet_screen.h"
#include "framework/routing/route_state.h"

namespace tarvo {

namespace {

// An absent filter stays an empty optional, so the screen can tell "no filter asked for" from a
// given text.
struct StateFilterArguments {
    std::optional<QString> stateFilter;
};

StateFilterArguments stateFilterArguments(const RouteState& state) { return {queryText(state, u"state"_s)}; }

QStringList describeStateFilter(const StateFilterArguments& arguments) {
    return ArgumentLines().add(u"stateFilter"_s, arguments.stateFilter);
}

// The four values fill the scope by position, so their order must stay that of its fields: type,
// courier, merchant, shipment. All of them are texts, and the compiler would not notice two of
// them swapped.
FinanceTransactionsScope transactionsScope(const RouteState& state) {
    return {queryText(state, u"type"_s), queryText(state, u"courier"_s), queryText(state, u"merchant"_s),
            queryText(state, u"shipment"_s)};
}

QStringList describeTransactionsScope(const FinanceTransactionsScope& scope) {
    return ArgumentLines()
        .add(u"type"_s, scope.type)
        .add(u"courier"_s, scope.courierId)
        .add(u"merchant"_s, scope.merchantId)
        .add(u"shipment"_s, scope.shipmentId);
}

// Compares route patterns, not the address that was opened: an invoice opened as
// "/merchant/invoices/7" matches because `routePath` holds "/merchant/invoices/:id". The patterns
// are taken from the page records, so a renamed path needs no change here.
bool isMerchantView(const RouteState& state) {
    return state.routePath == merchantInvoicesPage.path || state.routePath == merchantInvoiceDetailPage.path;
}

// The merchant's own list takes no state filter; the finance list reads the query "state".
MerchantInvoiceListOptions invoiceListOptions(const RouteState& state) {
    // Worked out first because it decides whether the query is read at all:
    // "/finance/invoices?state=paid" starts with the filter "paid", while
    // "/merchant/invoices?state=paid" starts with none.
    const bool merchantView = isMerchantView(state);
    return {merchantView ? std::nullopt : queryText(state, u"state"_s), merchantView, false};
}

// Must name every option that changes what the list shows, the fixed `embedded` included, so that
// two differently opened lists are described differently.
QStringList describeInvoiceList(const MerchantInvoiceListOptions& options) {
    return ArgumentLines()
        .add(u"stateFilter"_s, options.initialState)
        .add(u"merchantView"_s, options.merchantView)
        .add(u"embedded"_s, options.embedded);
}

struct RunsheetArguments {
    int runsheetId = 0;
};

// The id is parsed as a number: "/finance/settlements/42" gives 42, and "/finance/settlements/abc"
// gives 0 because the failed parse falls back. The screen is still built then, with the id 0.
RunsheetArguments runsheetArguments(const RouteState& state) { return {decimal(pathText(state, u"id"_s)).value_or(0)}; }

QStringList describeRunsheet(const RunsheetArguments& arguments) {
    return ArgumentLines().add(u"runsheetId"_s, arguments.runsheetId);
}

// The invoice id stays text, unlike the runsheet id, so no segment is turned into 0 on the way to
// the screen.
struct InvoiceDetailArguments {
    QString invoiceId;
    bool merchantView = false;
};

// The same id can come from the merchant path or the finance path; the flag carries that
// difference to the screen, which does not get the route itself.
InvoiceDetailArguments invoiceDetailArguments(const RouteState& state) {
    return {pathText(state, u"id"_s), isMerchantView(state)};
}

QStringList describeInvoiceDetail(const InvoiceDetailArguments& arguments) {
    return ArgumentLines().add(u"invoiceId"_s, arguments.invoiceId).add(u"merchantView"_s, arguments.merchantView);
}

struct WalletArguments {
    MerchantMoneyTab initialTab = MerchantMoneyTab::wallet;
};

// The query text is turned into a tab here, so the screen and the description work with the enum
// and not with raw text.
WalletArguments walletArguments(const RouteState& state) {
    return {merchantMoneyTabFromQuery(queryText(state, u"tab"_s))};
}

// Any tab other than `invoices` is described as "wallet"; a further tab in the enum would need its
// own branch to be told apart.
QStringList describeWallet(const WalletArguments& arguments) {
    return ArgumentLines().add(u"initialTab"_s, arguments.initialTab == MerchantMoneyTab::invoices ? u"invoices"_s
                                                                                                  : u"wallet"_s);
}

}  // namespace

// The lambda names QWidget* as its return type, so the builder yields the base pointer and not the
// concrete screen type. No parent is passed, so the widget still has to be placed by whoever runs
// the builder.
const ScreenRegistration walletScreen = ScreenRegistration::built(
    u"WalletScreen"_s, walletArguments, describeWallet,
    [](const WalletArguments& arguments) -> QWidget* { return new WalletScreen(arguments.initialTab); });

const ScreenRegistration financeHomeScreen =
    ScreenRegistration::built(u"FinanceHomeScreen"_s, [] { return new FinanceHomeScreen; });

const ScreenRegistration courierCustodyScreen =
    ScreenRegistration::built(u"CourierCustodyScreen"_s, [] { return new CourierCustodyScreen; });

const ScreenRegistration runsheetSettlementScreen = ScreenRegistration::built(
    u"RunsheetSettlementScreen"_s, stateFilterArguments, describeStateFilter,
    [](const StateFilterArguments& arguments) -> QWidget* { return new RunsheetSettlementScreen(arguments.stateFilter); });

// The describer sees the parsed number, so a bad segment is described as runsheet 0 and not by its
// original text.
const ScreenRegistration runsheetSettlementDetailScreen = ScreenRegistration::built(
    u"RunsheetSettlementDetailScreen"_s, runsheetArguments, describeRunsheet,
    [](const RunsheetArguments& arguments) -> QWidget* {
        return new RunsheetSettlementDetailScreen(arguments.runsheetId);
    });

const ScreenRegistration financeTransactionsScreen = ScreenRegistration::built(
    u"FinanceTransactionsScreen"_s, transactionsScope, describeTransactionsScope,
    [](const FinanceTransactionsScope& scope) -> QWidget* { return new FinanceTransactionsScreen(scope); });

// One registration for both lists; invoiceListOptions makes the difference, so the two page
// records can name the same screen.
const ScreenRegistration merchantInvoiceListScreen = ScreenRegistration::built(
    u"MerchantInvoiceListScreen"_s, invoiceListOptions, describeInvoiceList,
    [](const MerchantInvoiceListOptions& options) -> QWidget* { return new MerchantInvoiceListScreen(options); });

const ScreenRegistration merchantInvoiceDetailScreen = ScreenRegistration::built(
    u"MerchantInvoiceDetailScreen"_s, invoiceDetailArguments, describeInvoiceDetail,
    [](const InvoiceDetailArguments& arguments) -> QWidget* {
        return new MerchantInvoiceDetailScreen(arguments.invoiceId, arguments.merchantView);
    });

const ScreenRegistration cashSettlementScreen =
    ScreenRegistration::built(u"CashSettlementScreen"_s, [] { return new CashSettlementScreen; });

const ScreenRegistration merchantSettlementScreen =
    ScreenRegistration::built(u"MerchantSettlementScreen"_s, [] { return new MerchantSettlementScreen; });

const ScreenRegistration adminAccountingScreen =
    ScreenRegistration::built(u"AdminAccountingScreen"_s, [] { return new AdminAccountingScreen; });

const ScreenRegistration accountingLedgerScreen =
    ScreenRegistration::built(u"AccountingLedgerScreen"_s, [] { return new AccountingLedgerScreen; });

}  // namespace tarvo
