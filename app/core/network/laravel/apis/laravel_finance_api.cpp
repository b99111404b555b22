/*
 * Maps the money operations to backend requests, each method choosing an endpoint, a query or
 * body, and a helper that shapes the answer. The methods are plain functions, not coroutines:
 * reference arguments are read while the request is built, and the returned task no longer needs
 * this object. Most answers go through awaitObjectOrWhole, and plain row lists through the object
 * list helpers. Pricing rules are the exception, being read page by page through a fetcher given
 * to readAllPages.
 */
#include "core/network/laravel/apis/laravel_finance_api.h"

#include "core/network/laravel/apis/laravel_api_endpoints.h"
#include "core/network/laravel/laravel_answer_shapes.h"
#include "core/network/laravel/laravel_answer_tasks.h"
#include "core/network/laravel/laravel_paging.h"
#include "core/network/laravel/laravel_query_encoding.h"
#include "core/network/laravel/laravel_tarvo_backend.h"

namespace tarvo {

namespace {
constexpr int kPricingRulesPageSize = 100;

// Both parameters are put in even when a text is empty, and neither the format nor the order of
// the dates is checked here.
QueryParams dateRange(const QString& startDate, const QString& endDate) {
    return {{u"start_date"_s, startDate}, {u"end_date"_s, endDate}};
}
}  // namespace

// An answer {"data": {"total": 5}} comes back as {"total": 5}. One like {"data": [a, b], "meta":
// m} has no object under "data" and comes back whole, so the caller must look for its rows under
// "data" and keeps the members beside them.
QCoro::Task<Json> LaravelFinanceApi::ledgerEntries(const Json& filters) const {
    return awaitObjectOrWhole(backend_.get(endpoints::accountingLedger.collection(), filtersToQuery(filters)));
}

QCoro::Task<Json> LaravelFinanceApi::closings(const Json& filters) const {
    return awaitObjectOrWhole(backend_.get(endpoints::accountingClosings.collection(), filtersToQuery(filters)));
}

QCoro::Task<Json> LaravelFinanceApi::closeDay(Json body) const {
    return awaitObjectOrWhole(backend_.post(endpoints::accountingClosings.collection(), std::move(body)));
}

QCoro::Task<Json> LaravelFinanceApi::expenses(const Json& filters) const {
    return awaitObjectOrWhole(backend_.get(endpoints::expenses.collection(), filtersToQuery(filters)));
}

// No key is made or remembered here. A caller repeating the same expense after a failure has to
// pass the same key again, and a new expense needs a new one, or the backend cannot tell a retry
// from a second booking.
QCoro::Task<Json> LaravelFinanceApi::recordExpense(Json body, const QString& idempotencyKey) const {
    return awaitObjectOrWhole(backend_.post(endpoints::expenses.collection(), std::move(body), idempotencyKey));
}

QCoro::Task<Json> LaravelFinanceApi::profitSummary(const Json& filters) const {
    return awaitObjectOrWhole(backend_.get(endpoints::financeProfitSummary.collection(), filtersToQuery(filters)));
}

QCoro::Task<Json> LaravelFinanceApi::overview() const {
    return awaitObjectOrWhole(backend_.get(endpoints::financeOverview.collection(), QueryParams()));
}

QCoro::Task<Json> LaravelFinanceApi::codOverview(const Json& filters) const {
    return awaitObjectOrWhole(backend_.get(endpoints::financeCodReport.collection(), filtersToQuery(filters)));
}

// The dates go straight into the query, so the caller must supply them in the form the backend
// expects.
QCoro::Task<Json> LaravelFinanceApi::accountingPrintReports(const QString& startDate, const QString& endDate) const {
    return awaitObjectOrWhole(
        backend_.get(endpoints::accountingPrintReports.collection(), dateRange(startDate, endDate)));
}

QCoro::Task<Json> LaravelFinanceApi::executiveKpis(const QString& startDate, const QString& endDate) const {
    return awaitObjectOrWhole(
        backend_.get(endpoints::executiveKpis.collection(), dateRange(startDate, endDate)));
}

QCoro::Task<Json> LaravelFinanceApi::transactions(const Json& filters) const {
    return awaitObjectOrWhole(backend_.get(endpoints::financeTransactions.collection(), filtersToQuery(filters)));
}

QCoro::Task<Json> LaravelFinanceApi::invoices(const Json& filters) const {
    return awaitObjectOrWhole(backend_.get(endpoints::invoices.collection(), filtersToQuery(filters)));
}

// The id becomes part of the path and the filters become the query, so a refused id throws from
// this call and not from the task.
QCoro::Task<Json> LaravelFinanceApi::invoice(const QString& invoiceId, const Json& filters) const {
    return awaitObjectOrWhole(backend_.get(endpoints::invoices.member(invoiceId), filtersToQuery(filters)));
}

QCoro::Task<Json> LaravelFinanceApi::generateInvoice(Json body) const {
    return awaitObjectOrWhole(backend_.post(endpoints::invoices.collection(), std::move(body)));
}

// Posts without a body, because the invoice id and the action in the path say everything;
// payoutInvoice uses the same path form but carries the caller's body.
QCoro::Task<Json> LaravelFinanceApi::confirmInvoice(const QString& invoiceId) const {
    return awaitObjectOrWhole(backend_.post(endpoints::invoices.memberAction(invoiceId, u"confirm"_s)));
}

QCoro::Task<Json> LaravelFinanceApi::payoutInvoice(const QString& invoiceId, Json body) const {
    return awaitObjectOrWhole(backend_.post(endpoints::invoices.memberAction(invoiceId, u"payout"_s), std::move(body)));
}

QCoro::Task<Json> LaravelFinanceApi::settlementPreview(const QString& merchantId, const QString& periodStart,
                                                       const QString& periodEnd) const {
    // This endpoint names its limits period_start and period_end, so dateRange, which writes
    // start_date and end_date, cannot be used for it.
    QueryParams period{{u"period_start"_s, periodStart}, {u"period_end"_s, periodEnd}};
    return awaitObjectOrWhole(
        backend_.get(endpoints::merchants.memberAction(merchantId, u"settlement-preview"_s), std::move(period)));
}

// The key follows the same rule as in recordExpense: one key for one settlement, kept by the
// caller across retries.
QCoro::Task<Json> LaravelFinanceApi::settleDebt(Json body, const QString& idempotencyKey) const {
    return awaitObjectOrWhole(
        backend_.post(endpoints::merchantDebtSettlements.collection(), std::move(body), idempotencyKey));
}

QCoro::Task<Json> LaravelFinanceApi::receivables(const QString& merchantId) const {
    return awaitObjectOrWhole(backend_.get(endpoints::merchants.memberAction(merchantId, u"receivables"_s)));
}

QCoro::Task<Json> LaravelFinanceApi::settlementPage(const Json& filters) const {
    return awaitObjectOrWhole(backend_.get(endpoints::courierSettlements.collection(), filtersToQuery(filters)));
}

QCoro::Task<Json> LaravelFinanceApi::runsheetSettlement(const QString& runsheetId) const {
    return awaitObjectOrWhole(backend_.get(endpoints::runsheets.memberAction(runsheetId, u"settlement"_s)));
}

QCoro::Task<QList<Json>> LaravelFinanceApi::runsheetDigitalCollections(const QString& runsheetId) const {
    return awaitObjectList(backend_.get(endpoints::runsheets.memberAction(runsheetId, u"digital-collections"_s)));
}

// The decision is sent as given, without a check against the known values, so a misspelt one is
// left for the backend to judge.
QCoro::Task<Json> LaravelFinanceApi::verifyDigitalCollection(const QString& collectionId, const QString& decision,
                                                             const std::optional<QString>& reason) const {
    Json body = Json::object();
    body["decision"] = decision;
    // An absent reason and a blank one both end up empty here and are left out: "  blurred " is
    // sent as "blurred", while "   " leaves only the decision in the body.
    const auto trimmedReason = reason ? reason->trimmed() : QString();
    if (!trimmedReason.isEmpty()) body["reason"] = trimmedReason;
    return awaitObjectOrWhole(backend_.post(
        endpoints::courierCollections.memberAction(collectionId, u"verify-digital"_s), std::move(body)));
}

QCoro::Task<Json> LaravelFinanceApi::cashPosition(const QString& courierId) const {
    return awaitObjectOrWhole(backend_.get(endpoints::couriers.memberAction(courierId, u"cash-position"_s)));
}

// The filters are used twice: as the query, and through askedRows as the row limit for the list
// helper. Both uses must see the same filters, or the limit would not match the request.
QCoro::Task<QList<Json>> LaravelFinanceApi::receipts(const Json& filters) const {
    return awaitObjectListUpTo(backend_.get(endpoints::courierReceipts.collection(), filtersToQuery(filters)),
                               askedRows(filters));
}

QCoro::Task<Json> LaravelFinanceApi::issueReceipt(Json body) const {
    return awaitObjectOrWhole(backend_.post(endpoints::courierReceipts.collection(), std::move(body)));
}

QCoro::Task<Json> LaravelFinanceApi::withdrawals(const Json& filters) const {
    return awaitObjectOrWhole(backend_.get(endpoints::withdrawals.collection(), filtersToQuery(filters)));
}

// As in recordExpense, the key belongs to one intended withdrawal and has to stay the same when
// that request is repeated.
QCoro::Task<Json> LaravelFinanceApi::requestWithdrawal(Json body, const QString& idempotencyKey) const {
    return awaitObjectOrWhole(backend_.post(endpoints::withdrawals.collection(), std::move(body), idempotencyKey));
}

// The action is fixed to "approve" in the path despite the general name; another action would need
// its own method or a parameter.
QCoro::Task<Json> LaravelFinanceApi::withdrawalAction(const QString& withdrawalId) const {
    return awaitObjectOrWhole(
        backend_.post(endpoints::withdrawals.memberAction(withdrawalId, u"approve"_s), Json::object()));
}

QCoro::Task<QList<Json>> LaravelFinanceApi::pricingRules(const QString& merchantId) const {
    // Captures the client itself and not this object, since the fetcher is called again for later
    // pages, when this object may already be gone. Capturing this would leave it reading backend_
    // from a destroyed object.
    PageFetcher fetchPage = [&backend = backend_](QueryParams query) {
        return backend.get(endpoints::pricingRules.collection(), std::move(query));
    };
    // The merchant id is the base query of the whole read, and objectList picks the rows out of
    // each page. A merchant with 250 rules fills pages of 100, 100 and 50.
    QueryParams merchant{{u"merchant_id"_s, merchantId}};
    return readAllPages(std::move(fetchPage), std::move(merchant), kPricingRulesPageSize, &objectList);
}

QCoro::Task<Json> LaravelFinanceApi::storePricingRule(Json body) const {
    return awaitObjectOrWhole(backend_.post(endpoints::pricingRules.collection(), std::move(body)));
}

QCoro::Task<Json> LaravelFinanceApi::storeSalesAgent(Json body) const {
    return awaitObjectOrWhole(backend_.post(endpoints::salesAgents.collection(), std::move(body)));
}

// Gives the caller no value, so whoever needs the stored assignments has to read them with
// salesAssignments.
QCoro::Task<void> LaravelFinanceApi::assignSalesAgent(Json body) const {
    return awaitAndDrop(backend_.post(endpoints::salesAssignments.collection(), std::move(body)));
}

QCoro::Task<QList<Json>> LaravelFinanceApi::salesAssignments(const Json& filters) const {
    return awaitObjectListUpTo(backend_.get(endpoints::salesAssignments.collection(), filtersToQuery(filters)),
                               askedRows(filters));
}

QCoro::Task<Json> LaravelFinanceApi::commissions(const Json& filters) const {
    return awaitObjectOrWhole(backend_.get(endpoints::salesCommissions.collection(), filtersToQuery(filters)));
}

}  // namespace tarvo
