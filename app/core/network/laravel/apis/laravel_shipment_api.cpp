/*
 * Carries shipment work to the backend: searching and reading, creating, changing status, delivery
 * and courier steps, public tracking, zones, delivery policy, label print logs and upload batches.
 * Simple calls build one request and let a helper unwrap the answer. Calls that must look inside
 * an answer, swallow a failure or send several requests go through the coroutines in the unnamed
 * namespace. Those take their data by value and the backend by reference, so a task does not need
 * the API object, but the backend must outlive it. Shipment fields pass through writeFields before
 * they are sent by create, createBulk or adminUpdate.
 */
#include "core/network/laravel/apis/laravel_shipment_api.h"

#include "core/network/laravel/apis/laravel_api_endpoints.h"
#include "core/network/laravel/laravel_answer_shapes.h"
#include "core/network/laravel/laravel_answer_tasks.h"
#include "core/network/laravel/laravel_chunked_lookup.h"
#include "core/network/laravel/laravel_json_text.h"
#include "core/network/laravel/laravel_query_encoding.h"
#include "core/network/laravel/laravel_tarvo_backend.h"

#include <QtCore/QHash>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtCore/QStringList>
#include <exception>
#include <stdexcept>

namespace tarvo {

namespace {
// Blank means missing or empty; there is no trimming, so " " counts as text and is sent.
bool isBlank(const std::optional<QString>& text) {
    return !text || text->isEmpty();
}

// A copy of shipment fields with "city" moved to "customer_city"; a "customer_city" already set wins.
Json writeFields(const Json& fields) {
    // create and adminUpdate call this directly, so there the exception leaves the call itself. In
    // createRows it is raised inside the coroutine and appears when the task is awaited.
    if (!fields.is_object()) throw std::invalid_argument("shipment fields must be a JSON object");
    auto written = fields;
    const auto city = written.find("city");
    if (city == written.end()) return written;
    const auto customerCity = written.find("customer_city");
    // {"city": "A"} becomes {"customer_city": "A"}, and so does {"city": "A", "customer_city":
    // null}, because null counts as not set. With {"city": "A", "customer_city": "B"}, B stays.
    if (customerCity == written.end() || customerCity->is_null()) written["customer_city"] = *city;
    // Removed whichever value won, so the two names are never sent together.
    written.erase("city");
    return written;
}

// Posts the rows one after another, each awaited before the next, so the results keep the order of
// the rows. The first failure ends the loop and surfaces from the task: the list gathered so far
// is lost, later rows are not sent, and rows already created are not undone. The rowCreated
// callback is then the caller's only record from here of which rows got through.
QCoro::Task<QList<Json>> createRows(LaravelTarvoBackend& backend, QList<Json> rows, QString batchKey,
                                    QList<qsizetype> rowKeys, std::function<void(qsizetype)> rowCreated) {
    QList<Json> created;
    created.reserve(rows.size());
    for (qsizetype index = 0; index < rows.size(); ++index) {
        // The key marks a row within its batch and need not be its place in this list. For batch
        // "b" and two rows, rowKeys {4, 7} give "b:4" and "b:7", while an empty rowKeys gives
        // "b:0" and "b:1". A caller that resends only some rows can thus keep the idempotency keys
        // they had before.
        const qsizetype key = index < rowKeys.size() ? rowKeys[index] : index;
        auto request = backend.post(endpoints::shipments.collection(), writeFields(rows[index]),
                                    batchKey + u':' + QString::number(key));
        created.append(objectOrWhole(co_await std::move(request)));
        // Runs only after the row's answer has arrived and been stored. It gets the row's place in
        // the list, not its key, and an empty function is allowed.
        if (rowCreated) rowCreated(index);
    }
    co_return created;
}

// Picks the exact match out of a search page, since a search may also return near ones: for
// "AB12", a row "AB123" is passed over and "AB12" is returned. The comparison is case-sensitive
// and the first match wins. Failures of the request are not caught here, so unlike in
// shipmentOrNothing they reach the caller.
QCoro::Task<std::optional<Json>> rowWithTrackingNumber(QCoro::Task<Json> page, QString trackingNumber,
                                                       qsizetype asked) {
    const auto rows = objectListUpTo(co_await std::move(page), asked);
    for (const auto& row : rows) {
        const auto number = row.find("tracking_number");
        // The null test comes before jsonText so that a row without a number is never compared as
        // text.
        if (number != row.end() && !number->is_null() && jsonText(*number) == trackingNumber) co_return row;
    }
    co_return std::nullopt;
}

// Every failure, the refusal of an unusable id included, reads as "no such shipment".
QCoro::Task<std::optional<Json>> shipmentOrNothing(LaravelTarvoBackend& backend, QString id) {
    // Building the path belongs inside the try, because a refused id throws there before any
    // request is made.
    try {
        auto request = backend.get(endpoints::shipments.trailingMember(id));
        co_return objectOrWhole(co_await std::move(request));
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
}

// Makes the function that readInChunks calls for each chunk of values. It owns the path and key
// and only reads them, so it can be called repeatedly; the backend is held by reference and must
// outlive the reading.
ChunkFetcher arrayGet(LaravelTarvoBackend& backend, QString path, QString key) {
    return [&backend, path = std::move(path), key = std::move(key)](QStringList chunk) {
        return backend.get(path, indexedQuery(key, chunk));
    };
}

QCoro::Task<QHash<QString, Json>> readSettlementStates(LaravelTarvoBackend& backend, QStringList ids) {
    QHash<QString, Json> states;
    ChunkFetcher fetch =
        arrayGet(backend, endpoints::merchants.collectionAction(u"settlement-states"_s), u"shipment_ids"_s);
    // The merger writes into states by reference. That holds because states lives in this
    // coroutine's frame and the reading is awaited to its end before states is returned.
    ChunkMerger merge = [&states](const Json& answer) {
        for (const auto& row : objectList(answer)) {
            auto id = idField(row, "shipment_id");
            // Rows without an id are skipped. If an id comes twice, the later row replaces the
            // earlier one. An id the backend does not report has no entry, so callers must expect
            // gaps.
            if (!id.isEmpty()) states.insert(std::move(id), row);
        }
    };
    auto reading = readInChunks(std::move(ids), std::move(fetch), std::move(merge));
    co_await std::move(reading);
    co_return states;
}

QCoro::Task<QSet<QString>> readExistingTrackingNumbers(LaravelTarvoBackend& backend, QStringList numbers) {
    QSet<QString> existing;
    ChunkFetcher fetch = arrayGet(backend, endpoints::shipments.collectionAction(u"existing"_s), u"tracking_numbers"_s);
    // Expects {"data": {"existing": [...]}} and adds nothing for an answer of another shape. The
    // set joins the chunks and folds repeated numbers into one.
    ChunkMerger merge = [&existing](const Json& answer) {
        const auto data = answer.find("data");
        if (data == answer.end() || !data->is_object()) return;
        const auto known = data->find("existing");
        if (known == data->end() || !known->is_array()) return;
        for (const auto& number : *known) existing.insert(jsonText(number));
    };
    auto reading = readInChunks(std::move(numbers), std::move(fetch), std::move(merge));
    co_await std::move(reading);
    co_return existing;
}

bool looksLikeUuid(const QString& text) {
    // Accepts 8-4-4-4-12 hexadecimal digits in either case and nothing around them, so braces or a
    // missing hyphen fail. Being static, the pattern is compiled once, on first use.
    static const QRegularExpression uuid(u"^[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}$"_s);
    return uuid.match(text).hasMatch();
}
}  // namespace

QCoro::Task<Json> LaravelShipmentApi::fetchPage(const Json& filters) const {
    // The whole answer is returned, paging fields included; byTracking passes it on to
    // rowWithTrackingNumber in that form.
    return backend_.get(endpoints::shipments.collection(), filtersToIndexedQuery(filters));
}

QCoro::Task<Json> LaravelShipmentApi::fetchSummary(const Json& filters) const {
    return awaitObjectOrWhole(
        backend_.get(endpoints::shipments.collectionAction(u"summary"_s), filtersToIndexedQuery(filters)));
}

QCoro::Task<std::optional<Json>> LaravelShipmentApi::byTracking(const QString& trackingNumber) const {
    Json filters = Json::object();
    filters["q"] = trackingNumber;
    // Only this one page is searched, so an exact match beyond it reads as nothing found. The
    // expected row count is taken from these same filters, which keeps the two in step if the page
    // size changes.
    filters["per_page"] = "100";
    return rowWithTrackingNumber(fetchPage(filters), trackingNumber, askedRows(filters));
}

QCoro::Task<std::optional<Json>> LaravelShipmentApi::byId(const QString& shipmentId) const {
    return shipmentOrNothing(backend_, shipmentId);
}

QCoro::Task<Json> LaravelShipmentApi::merchantDetail(const QString& shipmentId) const {
    return awaitObjectOrWhole(
        backend_.get(endpoints::shipments.trailingMember(shipmentId), QueryParams{{"scope", "merchant"}}));
}

QCoro::Task<Json> LaravelShipmentApi::timeline(const QString& shipmentId, std::optional<QueryParams> query) const {
    return backend_.get(endpoints::shipments.memberAction(shipmentId, u"timeline"_s), std::move(query));
}

QCoro::Task<Json> LaravelShipmentApi::branchState(const QString& shipmentId) const {
    return awaitObjectOrWhole(backend_.get(endpoints::shipments.memberAction(shipmentId, u"branch-state"_s)));
}

QCoro::Task<Json> LaravelShipmentApi::custody(const QString& shipmentId) const {
    return awaitObjectOrWhole(backend_.get(endpoints::shipments.memberAction(shipmentId, u"custody"_s)));
}

QCoro::Task<QList<Json>> LaravelShipmentApi::attempts(const QString& shipmentId) const {
    QueryParams query{{"limit", "20"}};
    // Must be read before the query is moved into the request. It cannot be folded into the call
    // below, because the order in which arguments are evaluated is not fixed.
    const qsizetype asked = askedRows(query);
    return awaitObjectListUpTo(
        backend_.get(endpoints::shipments.memberAction(shipmentId, u"attempts"_s), std::move(query)), asked);
}

QCoro::Task<Json> LaravelShipmentApi::customerLookup(const QString& phone) const {
    return awaitObjectOrWhole(
        backend_.get(endpoints::shipments.collectionAction(u"customer-lookup"_s), QueryParams{{"phone", phone}}));
}

QCoro::Task<Json> LaravelShipmentApi::deliveryEstimate(qint64 zoneId) const {
    return awaitObjectOrWhole(backend_.get(endpoints::shipments.collectionAction(u"delivery-estimate"_s),
                                 QueryParams{{"zone_id", QString::number(zoneId)}}));
}

QCoro::Task<Json> LaravelShipmentApi::quote(const Json& parameters) const {
    return awaitObjectOrWhole(backend_.get(endpoints::pricingQuote.collection(), filtersToQuoteQuery(parameters)));
}

QCoro::Task<Json> LaravelShipmentApi::fetchDashboard() const {
    return awaitObjectOrWhole(backend_.get(endpoints::dashboard.collection()));
}

QCoro::Task<Json> LaravelShipmentApi::courierPerformance(const QString& startDate, const QString& endDate) const {
    // The word "me" stands where a courier id would go, so the caller cannot ask for another
    // courier.
    return awaitObjectOrWhole(backend_.get(endpoints::couriers.memberAction(u"me"_s, u"performance"_s),
                                 QueryParams{{"start", startDate}, {"end", endDate}}));
}

QCoro::Task<Json> LaravelShipmentApi::transactionsLike(const Json& filters) const {
    return backend_.get(endpoints::financeTransactions.collection(), filtersToQuery(filters));
}

QCoro::Task<Json> LaravelShipmentApi::getDeliveryPolicy() const {
    return awaitObjectOrWhole(backend_.get(endpoints::deliveryPolicy.collection()));
}

QCoro::Task<QList<Json>> LaravelShipmentApi::awbPrintLogs(const std::optional<QString>& trackingNumber) const {
    QueryParams query;
    // An optional that holds an empty string still adds the filter; only nullopt leaves it out.
    if (trackingNumber) query.append({u"tracking_number"_s, *trackingNumber});
    query.append({u"limit"_s, u"80"_s});
    const qsizetype asked = askedRows(query);
    return awaitObjectListUpTo(backend_.get(endpoints::awbPrintLogs.collection(), std::move(query)), asked);
}

QCoro::Task<QHash<QString, Json>> LaravelShipmentApi::settlementStates(const QStringList& shipmentIds) const {
    // The coroutine takes its own copy of the ids, so the caller's list may go while chunks are
    // still being read.
    return readSettlementStates(backend_, shipmentIds);
}

QCoro::Task<QSet<QString>> LaravelShipmentApi::existingTrackingNumbers(const QStringList& trackingNumbers) const {
    return readExistingTrackingNumbers(backend_, trackingNumbers);
}

QCoro::Task<Json> LaravelShipmentApi::publicTrack(const QString& trackingNumber,
                                                  const std::optional<QString>& companyCode,
                                                  const std::optional<QString>& phoneLast4) const {
    QueryParams query{{u"tracking_number"_s, trackingNumber}};
    // The two optionals are treated differently: phone digits are sent whenever present, even if
    // empty, while an empty company code is left out.
    if (phoneLast4) query.append({u"phone_last4"_s, *phoneLast4});
    if (!isBlank(companyCode)) query.append({u"company_code"_s, *companyCode});
    return awaitObjectOrWhole(backend_.get(endpoints::publicTrack.collection(), std::move(query)));
}

QCoro::Task<Json> LaravelShipmentApi::publicTrackHistory(const QString& reference,
                                                         const std::optional<QString>& companyCode,
                                                         const QString& phoneLast4) const {
    // The form of the reference decides its parameter: "3f2504e0-4f89-41d3-9a0c-0305e82c3301" is
    // sent as shipment_id, "AB123" as tracking_number. The trim serves this test only; the
    // reference itself goes as given.
    const auto referenceKey = looksLikeUuid(reference.trimmed()) ? u"shipment_id"_s
                                                                 : u"tracking_number"_s;
    QueryParams query{{referenceKey, reference}, {u"phone_last4"_s, phoneLast4}};
    if (!isBlank(companyCode)) query.append({u"company_code"_s, *companyCode});
    return awaitObjectOrWhole(backend_.get(endpoints::publicTrack.collectionAction(u"history"_s), std::move(query)));
}

QCoro::Task<Json> LaravelShipmentApi::create(const Json& fields) const {
    // Sends no idempotency key, in contrast to createBulk and recordDelivery.
    return awaitObjectOrWhole(backend_.post(endpoints::shipments.collection(), writeFields(fields)));
}

QCoro::Task<QList<Json>> LaravelShipmentApi::createBulk(QList<Json> rows, QString batchKey, QList<qsizetype> rowKeys,
                                                        std::function<void(qsizetype)> created) const {
    return createRows(backend_, std::move(rows), std::move(batchKey), std::move(rowKeys), std::move(created));
}

QCoro::Task<Json> LaravelShipmentApi::adminUpdate(const QString& shipmentId, const Json& fields,
                                                  const std::optional<QString>& note,
                                                  const std::optional<QString>& expectedStatus) const {
    auto body = writeFields(fields);
    // Set after the fields are copied, so the note and expected status given as arguments replace
    // entries of the same name in fields. Either one is left out entirely when missing.
    if (note) body["note"] = *note;
    if (expectedStatus) body["expected_status"] = *expectedStatus;
    return awaitObjectOrWhole(
        backend_.post(endpoints::shipments.memberAction(shipmentId, u"admin-update"_s), std::move(body)));
}

QCoro::Task<Json> LaravelShipmentApi::updateStatus(const QString& shipmentId, const QString& status,
                                                   const Json& extraFields) const {
    // Null means no extra fields. Other kinds, such as an array, are refused in the call itself,
    // before a request exists.
    if (!extraFields.is_object() && !extraFields.is_null())
        throw std::invalid_argument("extra status fields must be a JSON object");
    Json body = Json::object();
    body["status"] = status;
    if (extraFields.is_object()) {
        // Extras are written after the status, so a "status" among them replaces the argument:
        // status "a" with extras {"status": "b"} sends "b".
        for (const auto& [name, value] : extraFields.items()) body[name] = value;
    }
    return awaitObjectOrWhole(
        backend_.post(endpoints::shipments.memberAction(shipmentId, u"status"_s), std::move(body)));
}

QCoro::Task<Json> LaravelShipmentApi::overrideStatus(const QString& shipmentId, const std::optional<QString>& adminNotes,
                                                     const QString& reason, const QString& status) const {
    Json body = Json::object();
    body["status"] = status;
    body["reason"] = reason;
    // The reason is always sent, even when empty; the notes only when they hold text.
    if (!isBlank(adminNotes)) body["admin_notes"] = *adminNotes;
    return awaitObjectOrWhole(
        backend_.post(endpoints::shipments.memberAction(shipmentId, u"override"_s), std::move(body)));
}

QCoro::Task<Json> LaravelShipmentApi::recordDelivery(const QString& shipmentId, Json body,
                                                     const QString& idempotencyKey) const {
    // The key is passed beside the body, not in it. To have a retry recognised as the same
    // delivery, the caller must pass the same key again.
    return awaitObjectOrWhole(
        backend_.post(endpoints::shipments.memberAction(shipmentId, u"delivery"_s), std::move(body), idempotencyKey));
}

QCoro::Task<Json> LaravelShipmentApi::recordAttempt(const QString& shipmentId, Json body) const {
    return awaitObjectOrWhole(
        backend_.post(endpoints::shipments.memberAction(shipmentId, u"attempts"_s), std::move(body)));
}

QCoro::Task<Json> LaravelShipmentApi::createOtp(const QString& shipmentId) const {
    return awaitObjectOrWhole(backend_.post(endpoints::shipments.memberAction(shipmentId, u"otp"_s)));
}

QCoro::Task<Json> LaravelShipmentApi::verifyOtp(const QString& shipmentId, const QString& code) const {
    Json body = Json::object();
    body["code"] = code;
    // Builds a nested path: the shipment, its otp resource, then verify. The code itself travels
    // in the body and stays out of the URL.
    const auto path = endpoints::shipments.memberResource(shipmentId, u"otp"_s).collectionAction(u"verify"_s);
    return awaitObjectOrWhole(backend_.post(path, std::move(body)));
}

QCoro::Task<Json> LaravelShipmentApi::assignCourier(const QString& shipmentId, const QString& courierId,
                                                    const std::optional<QString>& reason) const {
    Json body = Json::object();
    body["courier_id"] = courierId;
    if (!isBlank(reason)) body["reason"] = *reason;
    return awaitObjectOrWhole(
        backend_.post(endpoints::shipments.memberAction(shipmentId, u"assign-courier"_s), std::move(body)));
}

QCoro::Task<Json> LaravelShipmentApi::unassignCourier(const QString& shipmentId,
                                                      const std::optional<QString>& reason) const {
    // Starts as an object so that a blank reason still sends {} and not null.
    Json body = Json::object();
    if (!isBlank(reason)) body["reason"] = *reason;
    return awaitObjectOrWhole(
        backend_.post(endpoints::shipments.memberAction(shipmentId, u"unassign-courier"_s), std::move(body)));
}

QCoro::Task<Json> LaravelShipmentApi::scanByCode(Json body) const {
    return awaitObjectOrWhole(backend_.post(endpoints::shipments.collectionAction(u"scan-by-code"_s), std::move(body)));
}

QCoro::Task<Json> LaravelShipmentApi::redistribute(const QStringList& shipmentIds, const QString& note) const {
    Json body = Json::object();
    // The list is named "ids" here but "shipment_ids" in bulkDelete, so the two bodies cannot be
    // swapped. Both send the full list in one request, without the chunking used by
    // settlementStates.
    body["ids"] = shipmentIds;
    body["note"] = note;
    return awaitObjectOrWhole(backend_.post(endpoints::shipments.collectionAction(u"redistribute"_s), std::move(body)));
}

QCoro::Task<Json> LaravelShipmentApi::bulkDelete(const QStringList& shipmentIds, const QString& reason) const {
    Json body = Json::object();
    body["shipment_ids"] = shipmentIds;
    body["reason"] = reason;
    return awaitObjectOrWhole(backend_.post(endpoints::shipments.collectionAction(u"bulk-delete"_s), std::move(body)));
}

QCoro::Task<void> LaravelShipmentApi::restore(const QString& shipmentId) const {
    return awaitAndDrop(backend_.post(endpoints::shipments.memberAction(shipmentId, u"restore"_s)));
}

QCoro::Task<Json> LaravelShipmentApi::createZone(Json body) const {
    return awaitObjectOrWhole(backend_.post(endpoints::zones.collection(), std::move(body)));
}

QCoro::Task<Json> LaravelShipmentApi::updateZone(const QString& zoneId, Json body) const {
    return awaitObjectOrWhole(backend_.patch(endpoints::zones.member(zoneId), std::move(body)));
}

QCoro::Task<Json> LaravelShipmentApi::updateZone(qint64 zoneId, Json body) const {
    // Number ids are written in decimal, 42 as "42", and take the text overload, so both forms
    // share one path and one way of sending. deleteZone does the same.
    return updateZone(QString::number(zoneId), std::move(body));
}

QCoro::Task<void> LaravelShipmentApi::deleteZone(const QString& zoneId) const {
    return backend_.deleteResource(endpoints::zones.member(zoneId));
}

QCoro::Task<void> LaravelShipmentApi::deleteZone(qint64 zoneId) const {
    return deleteZone(QString::number(zoneId));
}

QCoro::Task<Json> LaravelShipmentApi::updateDeliveryPolicy(Json policy) const {
    return awaitObjectOrWhole(backend_.put(endpoints::deliveryPolicy.collection(), std::move(policy)));
}

QCoro::Task<qint64> LaravelShipmentApi::recordAwbPrints(const QList<Json>& printRecords) const {
    Json body = Json::object();
    // Set to an array first, so that an empty list of records sends {"prints": []}. The reference
    // points into body and must not be used once body has been moved.
    auto& prints = body["prints"] = Json::array();
    for (const auto& record : printRecords) prints.push_back(record);
    return awaitObjectOrWholeCount(backend_.post(endpoints::awbPrintLogs.collection(), std::move(body)), "logged");
}

QCoro::Task<QString> LaravelShipmentApi::recordUploadBatch(Json body) const {
    return awaitObjectOrWholeId(backend_.post(endpoints::shipmentUploadBatches.collection(), std::move(body)), "id");
}

QCoro::Task<void> LaravelShipmentApi::markUploadBatchUploaded(const QString& batchId, bool partiallyUploaded) const {
    Json body = Json::object();
    // Always sent, as true or false, so a complete upload is stated outright and not implied by a
    // missing field.
    body["partially_uploaded"] = partiallyUploaded;
    const auto path = endpoints::shipmentUploadBatches.memberAction(batchId, u"uploaded"_s);
    return awaitAndDrop(backend_.post(path, std::move(body)));
}

}  // namespace tarvo
