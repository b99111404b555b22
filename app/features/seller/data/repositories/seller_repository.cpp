/*
 * Sends the seller's carrier requests and turns the answers into models. The helpers in the
 * unnamed namespace build bodies and queries; the methods await the backend client of the moment
 * and pass what comes back to the models' readers. Parameters are taken by value so that they live
 * in the coroutine frame while a request is pending. Nothing is kept between calls. Only a
 * statement run makes several requests, one at a time, and merges their answers.
 */
#include "features/seller/data/repositories/seller_repository.h"

#include "core/network/laravel/apis/laravel_api_endpoints.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/network/laravel/laravel_tarvo_backend.h"
#include "core/utils/iso_date_time.h"
#include "features/seller/data/models/seller_carrier.h"
#include "features/seller/data/models/seller_carriers_report.h"
#include "features/seller/data/models/seller_handover_result.h"
#include "features/seller/data/models/seller_json_rules.h"
#include "features/seller/data/models/seller_order_brief.h"
#include "features/seller/data/models/seller_return_result.h"
#include "features/seller/data/models/seller_statement.h"

#include <QtCore/QUuid>

namespace tarvo {

namespace {

// Rows per request: 1000 rows take two requests as a dry run, and seven when applied, the last
// with 100 rows.
constexpr qsizetype dryRunChunkRows = 500;
constexpr qsizetype applyChunkRows = 150;

// The statuses an order can be handed to a carrier from, in the order the backend is asked for them.
const QStringList readyStatuses{u"created"_s, u"pending_pickup"_s, u"in_warehouse"_s, u"line_in_warehouse"_s};

Json newCarrierBody(const QString& name, const QString& phone) {
    Json body{{"name", name.trimmed()}};
    if (!phone.trimmed().isEmpty()) body["phone"] = phone.trimmed();
    return body;
}

Json carrierChangeBody(const SellerCarrierChange& change) {
    // A default Json would be null, so a change with no members would go out as null instead of an
    // empty object.
    Json body = Json::object();
    if (change.name) body["name"] = change.name->trimmed();
    // Unlike the body of a new carrier, this one sends an empty phone too, because that is how the
    // number is cleared.
    if (change.phone) body["phone"] = change.phone->trimmed();
    if (change.isActive) body["is_active"] = *change.isActive;
    return body;
}

Json transferBody(const QString& carrierId, const QString& notes, double amount, const QString& key) {
    // A caller that repeats a transfer must pass the same key of its own each time. An empty key
    // gets a new one on each call, so the repeat would carry a different key from the first try.
    Json body{{"courier_id", carrierId},
              {"amount", amount},
              {"idempotency_key", key.isEmpty() ? QUuid::createUuid().toString(QUuid::WithoutBraces) : key}};
    if (!notes.trimmed().isEmpty()) body["notes"] = notes.trimmed();
    return body;
}

Json sellerHandoverBody(const QString& carrierId, const QStringList& shipmentIds, const QStringList& codes) {
    Json body{{"carrier_id", carrierId}};
    if (!shipmentIds.isEmpty()) body["shipment_ids"] = shipmentIds;
    if (!codes.isEmpty()) body["codes"] = codes;
    return body;
}

std::optional<QueryParams> sellerReportQuery(const std::optional<QDateTime>& from, const std::optional<QDateTime>& to) {
    QueryParams query;
    if (from) query.append({u"from"_s, localCalendarDay(*from)});
    if (to) query.append({u"to"_s, localCalendarDay(*to)});
    // With neither bound the result is none rather than an empty list, so the request is made
    // without a query.
    if (query.isEmpty()) return std::nullopt;
    return query;
}

QueryParams readyOrdersQuery() {
    QueryParams query{{u"unassigned"_s, u"1"_s}, {u"per_page"_s, u"100"_s}, {u"sort"_s, u"created_at"_s},
                      {u"dir"_s, u"desc"_s}};
    // Writes the statuses as indexed array keys, from "statuses[0]" for created to "statuses[3]"
    // for line_in_warehouse. The index follows the list, so a status added there is asked for
    // without a change here.
    for (qsizetype n = 0; n < readyStatuses.size(); ++n)
        query.append({u"statuses["_s + QString::number(n) + u']', readyStatuses[n]});
    return query;
}

}  // namespace

QCoro::Task<SellerCarrier> SellerRepository::addCarrier(QString name, QString phone) const {
    const Json answer =
        co_await LaravelScope::backend().post(endpoints::sellerCarriers.collection(), newCarrierBody(name, phone));
    co_return SellerCarrier::fromJson(sellerData(answer));
}

QCoro::Task<SellerCarrier> SellerRepository::updateCarrier(QString id, SellerCarrierChange change) const {
    const QString path = endpoints::sellerCarriers.member(id);
    const Json answer = co_await LaravelScope::backend().patch(path, carrierChangeBody(change));
    co_return SellerCarrier::fromJson(sellerData(answer));
}

QCoro::Task<void> SellerRepository::recordTransfer(QString carrierId, QString notes, double amount,
                                                   QString idempotencyKey) const {
    Json body = transferBody(carrierId, notes, amount, idempotencyKey);
    co_await LaravelScope::backend().post(endpoints::courierSettlements.collection(), std::move(body));
}

QCoro::Task<SellerCarriersReport> SellerRepository::report(std::optional<QDateTime> from,
                                                           std::optional<QDateTime> to) const {
    std::optional<QueryParams> query = sellerReportQuery(from, to);
    QCoro::Task<Json> read = LaravelScope::backend().get(endpoints::sellerCarriers.collection(), std::move(query));
    const Json answer = co_await std::move(read);
    co_return SellerCarriersReport::fromJson(sellerData(answer));
}

QCoro::Task<QList<SellerOrderBrief>> SellerRepository::readyOrders() const {
    const Json answer = co_await LaravelScope::backend().get(endpoints::shipments.collection(), readyOrdersQuery());
    // Here "data" is the array itself. sellerData would replace anything but an object with an
    // empty one and lose the orders, so the whole answer is read instead.
    co_return sellerObjects<SellerOrderBrief>(answer, "data", &SellerOrderBrief::fromJson);
}

QCoro::Task<SellerHandoverResult> SellerRepository::handOver(QString carrierId, QStringList shipmentIds,
                                                             QStringList codes) const {
    Json body = sellerHandoverBody(carrierId, shipmentIds, codes);
    const Json answer = co_await LaravelScope::backend().post(endpoints::sellerHandovers.collection(), std::move(body));
    co_return SellerHandoverResult::fromJson(sellerData(answer));
}

QCoro::Task<QList<SellerReturnResult>> SellerRepository::receiveReturns(QStringList codes) const {
    const Json answer = co_await LaravelScope::backend().post(endpoints::sellerReturns.collection(), Json{{"codes", codes}});
    const Json data = sellerData(answer);
    QList<SellerReturnResult> results = sellerObjects<SellerReturnResult>(data, "results", &SellerReturnResult::fromJson);
    // Codes without an order come last, whatever their place in the request: if A, B and C are
    // sent and B is missing, the list reads A, C, B.
    for (const QString& code : sellerTextList(data, "missing")) results.append(SellerReturnResult::missing(code));
    co_return results;
}

QCoro::Task<SellerStatementResult> SellerRepository::statement(std::optional<QString> carrierId, bool dryRun,
                                                                SellerStatementProgress progress,
                                                                QList<SellerStatementRow> rows) const {
    const qsizetype chunkRows = dryRun ? dryRunChunkRows : applyChunkRows;
    const int total = int(rows.size());
    QList<SellerStatementResult> answers;
    for (qsizetype from = 0; from < rows.size(); from += chunkRows) {
        Json chunk = Json::array();
        // The last chunk may be short: 320 applied rows go out as rows 0 to 149, 150 to 299 and
        // 300 to 319.
        const qsizetype end = std::min(rows.size(), from + chunkRows);
        for (qsizetype at = from; at < end; ++at) chunk.push_back(rows[at].toJson());
        Json body = Json::object();
        if (carrierId) body["carrier_id"] = *carrierId;
        body["dry_run"] = dryRun;
        body["rows"] = std::move(chunk);
        // Awaited inside the loop, so a chunk is sent only after the one before it was answered.
        // An error leaves the loop and drops the answers collected so far; the caller then knows
        // of the earlier chunks only through the progress calls.
        const Json answer = co_await LaravelScope::backend().post(endpoints::sellerStatements.collection(), std::move(body));
        answers.append(SellerStatementResult::fromJson(sellerData(answer)));
        // Called once the answer has been read, so the first number covers answered rows only: 320
        // applied rows report 150, 300 and 320. The callback may be empty, hence the test.
        if (progress) progress(int(end), total);
    }
    // Without rows the loop makes no request and reports no progress, and the merge gives an empty
    // result.
    co_return SellerStatementResult::merge(answers);
}

}  // namespace tarvo
