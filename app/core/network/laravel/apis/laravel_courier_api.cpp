/*
 * Builds the courier requests and hands the backend's pending task to a helper that reduces the
 * answer to an object, a list or nothing. Apart from opsSummaryInChunks, the methods are plain
 * functions: they read their arguments and backend_ before returning the task. The workload
 * summary comes in three forms over one endpoint: as an object, as rows, and split over several
 * requests for long id lists.
 */
#include "core/network/laravel/apis/laravel_courier_api.h"

#include "core/network/laravel/apis/laravel_api_endpoints.h"
#include "core/network/laravel/laravel_answer_shapes.h"
#include "core/network/laravel/laravel_answer_tasks.h"
#include "core/network/laravel/laravel_chunked_lookup.h"
#include "core/network/laravel/laravel_query_encoding.h"
#include "core/network/laravel/laravel_tarvo_backend.h"

namespace tarvo {

namespace {
// Ids "7" and "9" become the single parameter courier_ids=7,9. An empty list still adds the
// parameter, with empty text.
QueryParams courierIdsQuery(const QStringList& courierIds) {
    return {{u"courier_ids"_s, courierIds.join(u',')}};
}

// A "data" list is wrapped again under the same name, so {"data": [a, b], "meta": m} becomes
// {"data": [a, b]}. Without this case objectOrEmpty would find no object under "data" and the rows
// would be lost.
QCoro::Task<Json> opsSummaryOf(QCoro::Task<Json> pending) {
    const auto answer = co_await std::move(pending);
    const auto data = answer.find("data");
    if (data != answer.end() && data->is_array()) co_return Json{{"data", *data}};
    co_return objectOrEmpty(answer);
}
}  // namespace

QCoro::Task<void> LaravelCourierApi::publishLocation(double latitude, double longitude,
                                                     std::optional<double> accuracyMeters,
                                                     std::optional<double> headingDegrees,
                                                     std::optional<double> speedMps) {
    Json body{{"latitude", latitude}, {"longitude", longitude}};
    // Presence is tested, not value, so a speed or heading of 0 is still sent.
    if (accuracyMeters) body["accuracy_meters"] = *accuracyMeters;
    if (speedMps) body["speed_mps"] = *speedMps;
    if (headingDegrees) body["heading_degrees"] = *headingDegrees;
    return awaitAndDrop(backend_.post(endpoints::courierLocation.collection(), std::move(body)));
}

QCoro::Task<void> LaravelCourierApi::markOffline() {
    return awaitAndDrop(backend_.post(endpoints::courierOffline.collection()));
}

QCoro::Task<Json> LaravelCourierApi::optimizeRoute(double latitude, double longitude) {
    return backend_.post(endpoints::courierRouteOptimize.collection(), Json{{"latitude", latitude}, {"longitude", longitude}});
}

QCoro::Task<QList<Json>> LaravelCourierApi::locations(const Json& filters) {
    return awaitObjectListUpTo(
        backend_.get(endpoints::couriers.collectionAction(u"locations"_s), filtersToQuery(filters)),
        askedRows(filters));
}

QCoro::Task<QList<Json>> LaravelCourierApi::directory(const std::optional<QString>& companyId) {
    QueryParams query;
    // A given but empty company id is still added; only an absent one asks for all couriers.
    if (companyId) query.append({u"company_id"_s, *companyId});
    return awaitObjectList(backend_.get(endpoints::couriers.collection(), std::move(query)));
}

QCoro::Task<QList<Json>> LaravelCourierApi::fieldToday() {
    return awaitObjectList(backend_.get(endpoints::couriers.collectionAction(u"field-today"_s)));
}

QCoro::Task<Json> LaravelCourierApi::opsSummary(const QStringList& courierIds) {
    return opsSummaryOf(backend_.get(endpoints::courierOpsSummary.collection(), courierIdsQuery(courierIds)));
}

QCoro::Task<QList<Json>> LaravelCourierApi::opsSummaryRows(const QStringList& courierIds) {
    return awaitObjectList(backend_.get(endpoints::courierOpsSummary.collection(), courierIdsQuery(courierIds)));
}

// This one is a coroutine that calls opsSummary after each suspension, so this object must stay
// alive until the task ends. The ids are taken by value for the same reason.
QCoro::Task<QList<Json>> LaravelCourierApi::opsSummaryInChunks(QStringList courierIds, qsizetype maxAddressBytes) {
    const QList<QStringList> chunks = chunksWithinAddress(backend_.baseUrl(), endpoints::courierOpsSummary.collection(),
                                                          u"courier_ids"_s, courierIds, maxAddressBytes);
    QList<Json> answers;
    // Each request starts after the previous answer has come, which keeps the answers in chunk
    // order. If one throws, the answers gathered so far are dropped with it.
    for (const QStringList& chunk : chunks) answers.append(co_await opsSummary(chunk));
    co_return answers;
}

QCoro::Task<Json> LaravelCourierApi::staffCustody(const Json& filters) {
    return awaitObjectOrEmpty(
        backend_.get(endpoints::couriers.collectionAction(u"custody"_s), filtersToQuery(filters)));
}

}  // namespace tarvo
