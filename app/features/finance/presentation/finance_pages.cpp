/*
 * Declares the money pages as constant records: a path, the screen that opens there and, where
 * given, an icon, a menu title, a kind and access rules. The screens come from finance_screens,
 * wrapped by `shell` with a title or by `bare` without one. Both invoice screens serve a merchant
 * path and a finance path, and finance_screens compares the matched route with the merchant paths
 * to tell them apart. `branchStaff` stands above the pages because objects in one source file are
 * initialised in order and several pages copy it.
 */
#include "features/finance/presentation/finance_pages.h"

#include "core/router/app_page.h"
#include "core/router/route_titles.h"
#include "features/finance/presentation/finance_screens.h"

namespace tarvo {

namespace {

// The accounting pages the branch staff may not open.
const QList<UserRole> branchStaff{UserRole::operation, UserRole::hubManager, UserRole::customerService};

}  // namespace

// The title comes from a provider, so it can depend on the account, while the menu entry has one
// fixed pair of texts.
const AppPage walletPage{
    .path = u"/wallet"_s,
    .opens = shell(walletScreen, walletTitleProvider),
    .icon = u"account_balance_wallet"_s,
    .menu = TitlePair{u"فلوسي"_s, u"My Money"_s},
};

const AppPage merchantInvoicesPage{
    .path = u"/merchant/invoices"_s,
    .opens = shell(merchantInvoiceListScreen, {u"فواتيري ومستحقاتي"_s, u"Invoices & Payouts"_s}),
};

// isMerchantView compares this whole pattern, ":id" included, with the matched route, so the
// invoice screen follows a change of path made here.
const AppPage merchantInvoiceDetailPage{.path = u"/merchant/invoices/:id"_s, .opens = bare(merchantInvoiceDetailScreen)};

const AppPage cashSettlementPage{
    .path = u"/warehouse/settlement"_s, .opens = bare(cashSettlementScreen), .icon = u"fact_check"_s};

// Operation is in `branchStaff` but not in `sentAway`, so a change to who may open accounting has
// to look at both lists.
const AppPage adminAccountingPage{
    .path = u"/admin-accounting"_s,
    .opens = shell(adminAccountingScreen, {u"الحسابات"_s, u"Accounting"_s}),
    .icon = u"monetization_on"_s,
    .access = {.sentAway = {UserRole::customerService, UserRole::hubManager}, .keptFrom = branchStaff},
};

const AppPage merchantSettlementPage{
    .path = u"/admin/merchant-settlement"_s,
    .opens = shell(merchantSettlementScreen, {u"تسوية حسابات التجار"_s, u"Merchant Settlements"_s}),
    .icon = u"handshake"_s,
    .menu = TitlePair{u"تقفيلات حسابات التجار"_s, u"Merchant Settlements"_s},
    .access = {.sentAway = {UserRole::customerService, UserRole::hubManager},
               .confinedRoles = {UserRole::finance},
               .keptFrom = branchStaff},
};

const AppPage ledgerPage{
    .path = u"/admin/ledger"_s,
    .opens = shell(accountingLedgerScreen, {u"المحاسبة المتقدمة"_s, u"General Ledger"_s}),
    .icon = u"menu_book"_s,
    .menu = TitlePair{u"دفتر الحسابات"_s, u"General Ledger"_s},
    .access = {.sentAway = {UserRole::customerService, UserRole::hubManager},
               .confinedRoles = {UserRole::finance},
               .keptFrom = branchStaff},
};

// The custody, settlement and transaction pages under "/finance" declare no access of their own;
// the rules here are marked `limitsBelow`.
const AppPage financeHomePage{
    .path = u"/finance"_s,
    .kind = instant,
    .opens = shell(financeHomeScreen, {u"المالية والتسويات"_s, u"Finance & Settlements"_s}),
    .icon = u"account_balance"_s,
    .access = {.confinedRoles = {UserRole::finance}, .limitsBelow = true},
};

const AppPage courierCustodyPage{
    .path = u"/finance/custody"_s,
    .kind = instant,
    .opens = shell(courierCustodyScreen, {u"عهدة المناديب"_s, u"Courier Cash Custody"_s}),
    .icon = u"payments"_s,
    .menu = TitlePair{u"عهدة المناديب"_s, u"Courier Custody"_s},
};

const AppPage runsheetSettlementsPage{
    .path = u"/finance/settlements"_s,
    .kind = instant,
    .opens = shell(runsheetSettlementScreen, {u"تسويات شيتات التوزيع"_s, u"Runsheet Settlements"_s}),
    .icon = u"fact_check"_s,
    .menu = TitlePair{u"تقفيلات الشيتات"_s, u"Runsheet Settlements"_s},
};

const AppPage runsheetSettlementDetailPage{
    .path = u"/finance/settlements/:id"_s,
    .kind = instant,
    .opens = shell(runsheetSettlementDetailScreen, {u"تفاصيل التسوية"_s, u"Settlement Details"_s}),
};

const AppPage financeTransactionsPage{
    .path = u"/finance/transactions"_s,
    .kind = instant,
    .opens = shell(financeTransactionsScreen, {u"الحركات المالية"_s, u"Financial Transactions"_s}),
};

// Opens the same list screen as "/merchant/invoices"; with this path the screen gets the finance
// view and its state filter.
const AppPage financeInvoicesPage{
    .path = u"/finance/invoices"_s,
    .kind = instant,
    .opens = shell(merchantInvoiceListScreen, {u"فواتير التجار"_s, u"Merchant Invoices"_s}),
    .icon = u"receipt_long"_s,
    .access = {.keptFrom = branchStaff, .limitsBelow = true},
};

const AppPage financeInvoiceDetailPage{
    .path = u"/finance/invoices/:id"_s, .kind = instant, .opens = bare(merchantInvoiceDetailScreen)};

}  // namespace tarvo
