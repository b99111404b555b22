/*
 * Maps finance operations to backend routes: the arguments become a path, query or body, the
 * request is sent, and its task is handed to an await helper that shapes the answer. The methods
 * are not coroutines, so references such as the filters are read before they return and need not
 * outlive the call. Answers come back as their "data" object or whole, or as a list of rows; only
 * pricing rules are gathered page by page. Bookings that take an idempotency key pass it on
 * unchanged.
 */
#include "core/network/laravel/laravel_finance_api.h"

#include "core/network/laravel/laravel_answer_shapes.h"
#include "core/network/laravel/laravel_answer_tasks.h"
#include "core/network/laravel/laravel_paging.h"
#include "core/network/laravel/laravel_path.h"
#include "core/network/laravel/laravel_query_encoding.h"
#include "core/network/laravel/laravel_tarvo_backend.h"

namespace tarvo {

namespace {
const QString kExpenses = u"/api/v1/expenses"_s;
const QString kInvoices = u"/api/v1/invoices"_s;
const QString kMerchants = u"/api/v1/merchants"_s;
const QString kRunsheets = u"/api/v1/runsheets"_s;
const QString kAccountingClosings = u"/api/v1/accounting-closings"_s;
const QString kCourierReceipts = u"/api/v1/courier-receipts"_s;
const QString kWithdrawals = u"/api/v1/withdrawals"_s;
const QString kPricingRules = u"/api/v1/pricing/rules"_s;
const QString kSalesAssignments = u"/api/v1/sales-assignments"_s;
constexpr int kPricingRulesPageSize = 100;

// Callers supply both dates already in the format the backend expects, since the texts go out
// unchanged.
QueryParams dateRange(const QString& startDate, const QString& endDate) {
    return {{u"start_date"_s, startDate}, {u"end_date"_s, endDate}};
}
}  // namespace

// Only a "data" object is unwrapped: {"data": {"total": 5}} gives {"total": 5}, but {"data": [..],
// "meta": {..}} comes back whole, so a reader of a list page still finds its rows under "data"
// next to the paging fields.
QCoro::Task<Json> LaravelFinanceApi::ledgerEntries(const Json& filters) const {
    return awaitObjectOrWhole(backend_.get(u"/api/v1/accounting-ledger"_s, filtersToQuery(filters)));
}

QCoro::Task<Json> LaravelFinanceApi::closings(const Json& filters) const {
    return awaitObjectOrWhole(backend_.get(kAccountingClosings, filtersToQuery(filters)));
}

// Posts to the path that closings reads; the verb alone tells the two apart.
QCoro::Task<Json> LaravelFinanceApi::closeDay(Json body) const {
    return awaitObjectOrWhole(backend_.post(kAccountingClosings, std::move(body)));
}

QCoro::Task<Json> LaravelFinanceApi::expenses(const Json& filters) const {
    return awaitObjectOrWhole(backend_.get(kExpenses, filtersToQuery(filters)));
}

// A retry of the same expense has to pass the same key, since a new one makes it look like another
// expense.
QCoro::Task<Json> LaravelFinanceApi::recordExpense(Json body, const QString& idempotencyKey) const {
    return awaitObjectOrWhole(backend_.post(kExpenses, std::move(body), idempotencyKey));
}

QCoro::Task<Json> LaravelFinanceApi::profitSummary(const Json& filters) const {
    return awaitObjectOrWhole(backend_.get(u"/api/v1/finance/profit-summary"_s, filtersToQuery(filters)));
}

QCoro::Task<Json> LaravelFinanceApi::overview() const {
    return awaitObjectOrWhole(backend_.get(u"/api/v1/finance/overview"_s, QueryParams()));
}

QCoro::Task<Json> LaravelFinanceApi::codOverview(const Json& filters) const {
    return awaitObjectOrWhole(backend_.get(u"/api/v1/finance/cod-report"_s, filtersToQuery(filters)));
}

QCoro::Task<Json> LaravelFinanceApi::accountingPrintReports(const QString& startDate, const QString& endDate) const {
    return awaitObjectOrWhole(
        backend_.get(u"/api/v1/reports/accounting-print"_s, dateRange(startDate, endDate)));
}

QCoro::Task<Json> LaravelFinanceApi::executiveKpis(const QString& startDate, const QString& endDate) const {
    return awaitObjectOrWhole(
        backend_.get(u"/api/v1/reports/executive-kpis"_s, dateRange(startDate, endDate)));
}

QCoro::Task<Json> LaravelFinanceApi::transactions(const Json& filters) const {
    return awaitObjectOrWhole(backend_.get(u"/api/v1/finance/transactions"_s, filtersToQuery(filters)));
}

QCoro::Task<Json> LaravelFinanceApi::invoices(const Json& filters) const {
    return awaitObjectOrWhole(backend_.get(kInvoices, filtersToQuery(filters)));
}

QCoro::Task<Json> LaravelFinanceApi::invoice(const QString& invoiceId, const Json& filters) const {
    return awaitObjectOrWhole(backend_.get(memberPath(kInvoices, invoiceId),
                                           filtersToQuery(filters)));
}

QCoro::Task<Json> LaravelFinanceApi::generateInvoice(Json body) const {
    return awaitObjectOrWhole(backend_.post(kInvoices, std::move(body)));
}

// The invoice is named by the path alone; no body is passed.
QCoro::Task<Json> LaravelFinanceApi::confirmInvoice(const QString& invoiceId) const {
    return awaitObjectOrWhole(
        backend_.post(memberPath(kInvoices, invoiceId, u"/confirm"_s)));
}

QCoro::Task<Json> LaravelFinanceApi::payoutInvoice(const QString& invoiceId, Json body) const {
    return awaitObjectOrWhole(backend_.post(
        memberPath(kInvoices, invoiceId, u"/payout"_s), std::move(body)));
}

QCoro::Task<Json> LaravelFinanceApi::settlementPreview(const QString& merchantId, const QString& periodStart,
                                                       const QString& periodEnd) const {
    // This route names its dates period_start and period_end, so dateRange, which writes
    // start_date and end_date, cannot serve here.
    QueryParams period{{u"period_start"_s, periodStart}, {u"period_end"_s, periodEnd}};
    return awaitObjectOrWhole(backend_.get(
        memberPath(kMerchants, merchantId, u"/settlement-preview"_s),
        std::move(period)));
}

// There is no merchant id in the path, so whatever identifies the debt has to be in the body.
QCoro::Task<Json> LaravelFinanceApi::settleDebt(Json body, const QString& idempotencyKey) const {
    return awaitObjectOrWhole(
        backend_.post(u"/api/v1/merchant-debt-settlements"_s, std::move(body), idempotencyKey));
}

QCoro::Task<Json> LaravelFinanceApi::receivables(const QString& merchantId) const {
    return awaitObjectOrWhole(
        backend_.get(memberPath(kMerchants, merchantId, u"/receivables"_s)));
}

QCoro::Task<Json> LaravelFinanceApi::settlementPage(const Json& filters) const {
    return awaitObjectOrWhole(backend_.get(u"/api/v1/courier-settlements"_s, filtersToQuery(filters)));
}

QCoro::Task<Json> LaravelFinanceApi::runsheetSettlement(const QString& runsheetId) const {
    return awaitObjectOrWhole(
        backend_.get(memberPath(kRunsheets, runsheetId, u"/settlement"_s)));
}

// The rows leave without their envelope: elements that are not objects and fields beside "data"
// are dropped.
QCoro::Task<QList<Json>> LaravelFinanceApi::runsheetDigitalCollections(const QString& runsheetId) const {
    return awaitObjectList(backend_.get(
        memberPath(kRunsheets, runsheetId, u"/digital-collections"_s)));
}

QCoro::Task<Json> LaravelFinanceApi::verifyDigitalCollection(const QString& collectionId, const QString& decision,
                                                             const std::optional<QString>& reason) const {
    Json body = Json::object();
    body["decision"] = decision.toStdString();
    // A missing reason and one of only spaces are treated alike: the "reason" field is left out. A
    // reason " late " is sent as "late".
    const auto trimmedReason = reason ? reason->trimmed() : QString();
    if (!trimmedReason.isEmpty()) body["reason"] = trimmedReason.toStdString();
    return awaitObjectOrWhole(backend_.post(
        memberPath(u"/api/v1/courier-collections"_s, collectionId, u"/verify-digital"_s),
        std::move(body)));
}

QCoro::Task<Json> LaravelFinanceApi::cashPosition(const QString& courierId) const {
    return awaitObjectOrWhole(
        backend_.get(memberPath(u"/api/v1/couriers"_s, courierId, u"/cash-position"_s)));
}

// Uses the reader without a bound, so a per_page in the filters shapes the request but does not
// cut the rows that come back.
QCoro::Task<QList<Json>> LaravelFinanceApi::receipts(const Json& filters) const {
    return awaitObjectList(backend_.get(kCourierReceipts, filtersToQuery(filters)));
}

// Shares its path with receipts, but the answer is shaped as one object rather than as rows.
QCoro::Task<Json> LaravelFinanceApi::issueReceipt(Json body) const {
    return awaitObjectOrWhole(backend_.post(kCourierReceipts, std::move(body)));
}

QCoro::Task<Json> LaravelFinanceApi::withdrawals(const Json& filters) const {
    return awaitObjectOrWhole(backend_.get(kWithdrawals, filtersToQuery(filters)));
}

// As in recordExpense, the key must stay the same over retries of one request.
QCoro::Task<Json> LaravelFinanceApi::requestWithdrawal(Json body, const QString& idempotencyKey) const {
    return awaitObjectOrWhole(backend_.post(kWithdrawals, std::move(body), idempotencyKey));
}

// Approves and nothing else: "/approve" is fixed, and the body is an empty JSON object.
QCoro::Task<Json> LaravelFinanceApi::withdrawalAction(const QString& withdrawalId) const {
    return awaitObjectOrWhole(backend_.post(
        memberPath(kWithdrawals, withdrawalId, u"/approve"_s), Json::object()));
}

QCoro::Task<QList<Json>> LaravelFinanceApi::pricingRules(const QString& merchantId) const {
    // The fetcher refers to the backend and not to `this`; the backend has to live until the last
    // page has been read.
    PageFetcher fetchPage = [&backend = backend_](QueryParams query) {
        return backend.get(kPricingRules, std::move(query));
    };
    QueryParams merchant{{u"merchant_id"_s, merchantId}};
    // objectList reads the rows of a page, so entries that are not objects are lost. The page size
    // and kPageCap bound how much is fetched.
    return readAllPages(std::move(fetchPage), std::move(merchant), kPricingRulesPageSize, kPageCap, &objectList);
}

QCoro::Task<Json> LaravelFinanceApi::storePricingRule(Json body) const {
    return awaitObjectOrWhole(backend_.post(kPricingRules, std::move(body)));
}

QCoro::Task<Json> LaravelFinanceApi::storeSalesAgent(Json body) const {
    return awaitObjectOrWhole(backend_.post(u"/api/v1/sales-agents"_s, std::move(body)));
}

// The caller learns only whether the request succeeded; a failure is thrown when the task is
// awaited.
QCoro::Task<void> LaravelFinanceApi::assignSalesAgent(Json body) const {
    return awaitAndDrop(backend_.post(kSalesAssignments, std::move(body)));
}

QCoro::Task<QList<Json>> LaravelFinanceApi::salesAssignments(const Json& filters) const {
    return awaitObjectList(backend_.get(kSalesAssignments, filtersToQuery(filters)));
}

QCoro::Task<Json> LaravelFinanceApi::commissions(const Json& filters) const {
    return awaitObjectOrWhole(backend_.get(u"/api/v1/sales-commissions"_s, filtersToQuery(filters)));
}

}  // namespace tarvo
