/*
 * Turns typed money queries into named reads with a flat JSON object of "p_" parameters, and turns
 * the answers back into typed models. A paged read builds its limit and offset, adds the filters
 * that carry text, awaits operation_, parses the answer with the model's fromJsonSafe and passes
 * the rows through firstAsked with the size it asked for. The operation is injected through the
 * constructor; restFinanceOperation, the default, maps each name to a REST call and strips the
 * prefix again. Confirming an invoice, listing digital collections and verifying one go straight
 * to the finance API, so a substituted operation does not see them.
 */
#include "features/money/data/repositories/finance_repository.h"

#include "core/network/laravel/apis/laravel_courier_api.h"
#include "core/network/laravel/apis/laravel_finance_api.h"
#include "core/network/laravel/laravel_answer_shapes.h"
#include "core/network/laravel/laravel_json_text.h"
#include "core/network/laravel/laravel_scope.h"
#include "features/money/data/models/courier_custody_page.h"
#include "features/money/data/models/digital_collection.h"
#include "features/money/data/models/finance_overview.h"
#include "features/money/data/models/finance_transactions_page.h"
#include "features/money/data/models/merchant_invoice_detail.h"
#include "features/money/data/models/merchant_invoices_page.h"
#include "features/money/data/models/runsheet_settlement_page.h"
#include "features/money/data/models/runsheet_settlement_preview.h"

#include <initializer_list>

namespace tarvo {

namespace {

// The query of the named keys, each from the parameter "p_" + key.
Json queryOf(const Json& parameters, std::initializer_list<const char*> keys) {
    // Starts as an object because a default Json is null: with no parameter present the result is
    // still an empty object.
    Json query = Json::object();
    for (const char* key : keys) {
        const auto found = parameters.find(std::string("p_") + key);
        // An absent or null parameter leaves its key out altogether. A "p_limit" of 20 goes out as
        // the text of 20 under "limit".
        if (found != parameters.end() && !found->is_null()) query[key] = jsonText(*found);
    }
    return query;
}

// Looks the key up with find, so an absent parameter gives a null QString instead of an invalid
// access.
QString parameterText(const Json& parameters, const char* key) {
    const auto found = parameters.find(key);
    return found == parameters.end() ? QString() : jsonText(*found);
}

// Page 3 of 20 rows starts at offset 60. Page 0 and negative pages start at 0, which keeps a
// negative offset out of the query.
int offsetOf(int page, int size) { return page > 0 ? page * size : 0; }

// The filter under `key` when it is given and not empty.
void putFilter(Json& parameters, const char* key, const std::optional<QString>& value) {
    // Empty text has to stop here: queryOf drops only absent and null parameters, so it would send
    // an empty filter on.
    if (value && !value->isEmpty()) parameters[key] = *value;
}

Json pageParameters(int page, int size) { return Json{{"p_limit", size}, {"p_offset", offsetOf(page, size)}}; }

}  // namespace

QCoro::Task<Json> restFinanceOperation(QString name, Json parameters) {
    LaravelTarvoBackend& backend = LaravelScope::backend();
    const LaravelFinanceApi finance(backend);
    if (name == u"courier_custody_page"_s)
        return LaravelCourierApi(backend).staffCustody(queryOf(parameters, {"limit", "offset"}));
    if (name == u"runsheet_settlement_page"_s)
        return finance.settlementPage(queryOf(parameters, {"limit", "offset", "state"}));
    // settlementPreview puts the id in as a number; parameterText turns it into the text the path
    // needs.
    if (name == u"runsheet_settlement_preview"_s)
        return finance.runsheetSettlement(parameterText(parameters, "p_runsheet_id"));
    if (name == u"merchant_invoices_page"_s)
        return finance.invoices(queryOf(parameters, {"limit", "offset", "state", "merchant_id"}));
    // The invoice id belongs to the path, so only the paging of the lines goes into the query.
    if (name == u"merchant_invoice_detail"_s)
        return finance.invoice(parameterText(parameters, "p_invoice_id"), queryOf(parameters, {"limit", "offset"}));
    if (name == u"finance_transactions_page"_s)
        return finance.transactions(queryOf(
            parameters, {"limit", "offset", "type", "courier_id", "merchant_id", "shipment_id", "days"}));
    // Serves "finance_overview" and unknown names alike, so a new operation needs its own branch
    // above or its caller gets the overview's answer.
    return finance.overview();
}

// The operation must hold a target: an empty std::function throws std::bad_function_call at the
// first read, not here.
FinanceRepository::FinanceRepository(FinanceOperation operation) : operation_(std::move(operation)) {}

QCoro::Task<RunsheetSettlementPreview> FinanceRepository::settlementPreview(qint64 runsheetId) const {
    // Named first: g++ 12 cannot copy a braced list into a coroutine frame.
    const Json parameters{{"p_runsheet_id", runsheetId}};
    const Json answer = co_await operation_(u"runsheet_settlement_preview"_s, parameters);
    co_return RunsheetSettlementPreview::fromJsonSafe(answer);
}

QCoro::Task<CourierCustodyPage> FinanceRepository::custodyPage(int page) const {
    const Json answer = co_await operation_(u"courier_custody_page"_s, pageParameters(page, pageSize));
    CourierCustodyPage read = CourierCustodyPage::fromJsonSafe(answer);
    // This size is the one sent as "p_limit", so the two must change together.
    read.rows = firstAsked(std::move(read.rows), pageSize);
    co_return read;
}

QCoro::Task<FinanceTransactionsPage> FinanceRepository::transactionsPage(std::optional<QString> courierId,
                                                                         std::optional<QString> merchantId, int page,
                                                                         std::optional<QString> shipmentId,
                                                                         std::optional<QString> type) const {
    // For courier "7", page 1 and no other filter, the parameters become p_limit 20, p_offset 20,
    // p_courier_id "7" and p_days 45.
    Json parameters = pageParameters(page, pageSize);
    putFilter(parameters, "p_type", type);
    putFilter(parameters, "p_courier_id", courierId);
    putFilter(parameters, "p_merchant_id", merchantId);
    putFilter(parameters, "p_shipment_id", shipmentId);
    parameters["p_days"] = transactionsWindowDays;
    const Json answer = co_await operation_(u"finance_transactions_page"_s, std::move(parameters));
    FinanceTransactionsPage read = FinanceTransactionsPage::fromJsonSafe(answer);
    read.rows = firstAsked(std::move(read.rows), pageSize);
    co_return read;
}

QCoro::Task<MerchantInvoicesPage> FinanceRepository::invoicesPage(std::optional<QString> merchantId, int page,
                                                                  std::optional<QString> state) const {
    Json parameters = pageParameters(page, pageSize);
    putFilter(parameters, "p_state", state);
    putFilter(parameters, "p_merchant_id", merchantId);
    const Json answer = co_await operation_(u"merchant_invoices_page"_s, std::move(parameters));
    MerchantInvoicesPage read = MerchantInvoicesPage::fromJsonSafe(answer);
    read.rows = firstAsked(std::move(read.rows), pageSize);
    co_return read;
}

QCoro::Task<MerchantInvoiceDetail> FinanceRepository::invoiceDetail(QString invoiceId, int page) const {
    // The default-constructed detail stands for not found, so the caller gets a value to show
    // instead of a request for an invoice without an id.
    if (invoiceId.isEmpty()) co_return MerchantInvoiceDetail{};
    // Lines are paged by 25, not by the 20 of the lists, so page 2 asks for offset 50.
    Json parameters{{"p_invoice_id", invoiceId}, {"p_limit", invoiceLinesPageSize},
                    {"p_offset", offsetOf(page, invoiceLinesPageSize)}};
    const Json answer = co_await operation_(u"merchant_invoice_detail"_s, std::move(parameters));
    MerchantInvoiceDetail read = MerchantInvoiceDetail::fromJsonSafe(answer);
    read.lines = firstAsked(std::move(read.lines), invoiceLinesPageSize);
    co_return read;
}

QCoro::Task<RunsheetSettlementPage> FinanceRepository::settlementPage(int page, std::optional<QString> state) const {
    Json parameters = pageParameters(page, pageSize);
    putFilter(parameters, "p_state", state);
    const Json answer = co_await operation_(u"runsheet_settlement_page"_s, std::move(parameters));
    RunsheetSettlementPage read = RunsheetSettlementPage::fromJsonSafe(answer);
    read.rows = firstAsked(std::move(read.rows), pageSize);
    co_return read;
}

QCoro::Task<FinanceOverview> FinanceRepository::overview() const {
    // This name matches no branch of restFinanceOperation and reaches its final return, which
    // reads no parameters.
    const Json answer = co_await operation_(u"finance_overview"_s, Json::object());
    co_return FinanceOverview::fromJsonSafe(answer);
}

// The id is taken by value, so the coroutine frame owns it across the await even when the caller's
// string is gone.
QCoro::Task<void> FinanceRepository::confirmInvoice(QString invoiceId) const {
    co_await LaravelFinanceApi(LaravelScope::backend()).confirmInvoice(invoiceId);
}

QCoro::Task<QList<DigitalCollection>> FinanceRepository::digitalCollections(qint64 runsheetId) const {
    const QList<Json> answer =
        co_await LaravelFinanceApi(LaravelScope::backend()).runsheetDigitalCollections(QString::number(runsheetId));
    QList<DigitalCollection> items;
    // Uses fromJson where the page reads use fromJsonSafe, so an exception from one object ends
    // the whole read. An empty answer gives an empty list.
    for (const Json& object : answer) items.append(DigitalCollection::fromJson(object));
    co_return items;
}

QCoro::Task<void> FinanceRepository::verifyDigitalCollection(QString collectionId, QString decision,
                                                             QString reason) const {
    // Decision and reason are forwarded as given; nothing is checked or trimmed at this level.
    co_await LaravelFinanceApi(LaravelScope::backend()).verifyDigitalCollection(collectionId, decision, reason);
}

}  // namespace tarvo
