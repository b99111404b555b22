/*
 * Turns operations calls into backend requests and unwraps the answers. Most methods build path,
 * query and body at the call and give the pending task to a free coroutine that yields the "data"
 * object or the whole answer, a list, a count or nothing. The page methods return the raw answer
 * instead, which keeps the fields beside "data". Profile lists build on that: single answers and
 * full reads both go through profileRows. Courier assignment is delegated to the shipment API. No
 * method is a coroutine, so the tasks hold the backend and not this object.
 */
#include "core/network/laravel/apis/laravel_operations_api.h"

#include "core/network/laravel/apis/laravel_api_endpoints.h"
#include "core/network/laravel/apis/laravel_shipment_api.h"
#include "core/network/laravel/laravel_answer_shapes.h"
#include "core/network/laravel/laravel_answer_tasks.h"
#include "core/network/laravel/laravel_paging.h"
#include "core/network/laravel/laravel_query_encoding.h"
#include "core/network/laravel/laravel_tarvo_backend.h"

namespace tarvo {

namespace {
// Used for the full profile read only. With the reader's bound of 50 pages it limits that read to
// 10,000 rows.
constexpr int kProfilePageSize = 200;

// Both the page size asked for and the limit on the rows kept. Using one constant keeps them
// equal: if 130 hubs came back, 100 would be kept.
constexpr int kListPerPage = 100;

QueryParams hundredPerPage() { return QueryParams{{u"per_page"_s, QString::number(kListPerPage)}}; }

// The rows sit under "data" either directly or inside a page object of their own.
QCoro::Task<QList<Json>> dispatchTargetsOf(QCoro::Task<Json> pending) {
    // Two steps cover both shapes. For {"data": [...]} the "data" is no object, so the whole
    // answer stays and its list is read. For {"data": {"data": [...]}} the first step opens the
    // page object and the second reads the list inside it.
    co_return objectListUpTo(objectOrWhole(co_await std::move(pending)), kListPerPage);
}

// Takes the row limit as a number because the caller's filters may be gone by the time the answer
// arrives. Rows are flattened first and cut afterwards.
QCoro::Task<QList<Json>> profileRowsOfAnswer(QCoro::Task<Json> pending, qsizetype asked) {
    co_return firstAsked(LaravelOperationsApi::profileRows(co_await std::move(pending)), asked);
}

// The filters come by value since the read spans several requests and outlives the call that
// started it.
QCoro::Task<QList<Json>> readAllProfiles(LaravelTarvoBackend& backend, QueryParams filters) {
    // Captures the reference to the client, not the API object, so later pages can be fetched
    // after the API object is gone.
    PageFetcher fetchPage = [&backend](QueryParams query) {
        return backend.get(endpoints::profiles.collection(), std::move(query));
    };
    PageRows rowsOf = &LaravelOperationsApi::profileRows;
    co_return co_await readAllPages(std::move(fetchPage), std::move(filters), kProfilePageSize, std::move(rowsOf));
}
}  // namespace

// Overviews and shipment lists.

QCoro::Task<Json> LaravelOperationsApi::today() const {
    // When "data" is not an object, the caller gets the answer with its "data" key still in place:
    // {"data": [1]} comes back unchanged, not as [1].
    return awaitObjectOrWhole(backend_.get(endpoints::operationsToday.collection()));
}

QCoro::Task<Json> LaravelOperationsApi::flow() const {
    return awaitObjectOrWhole(backend_.get(endpoints::operationsFlow.collection()));
}

QCoro::Task<Json> LaravelOperationsApi::control(const Json& filters) const {
    return awaitObjectOrWhole(backend_.get(endpoints::operationsControl.collection(), filtersToQuery(filters)));
}

QCoro::Task<Json> LaravelOperationsApi::dispatch() const {
    return awaitObjectOrWhole(backend_.get(endpoints::operationsDispatch.collection(), QueryParams{}));
}

// No unwrapping, so paging fields beside "data" reach the caller. A filter "status" with the list
// "a", "b" travels as status[0]=a and status[1]=b, where the other reads here use the plain query
// form.
QCoro::Task<Json> LaravelOperationsApi::shipmentsPageLike(const Json& filters) const {
    return backend_.get(endpoints::shipments.collection(), filtersToIndexedQuery(filters));
}

// Runsheets.

QCoro::Task<Json> LaravelOperationsApi::runsheets(const Json& filters) const {
    return awaitObjectOrWhole(backend_.get(endpoints::runsheets.collection(), filtersToQuery(filters)));
}

QCoro::Task<Json> LaravelOperationsApi::runsheet(const QString& runsheetId) const {
    return awaitObjectOrWhole(backend_.get(endpoints::runsheets.trailingMember(runsheetId)));
}

QCoro::Task<Json> LaravelOperationsApi::createRunsheet(Json body) const {
    return awaitObjectOrWhole(backend_.post(endpoints::runsheets.collection(), std::move(body)));
}

QCoro::Task<Json> LaravelOperationsApi::runsheetAction(const QString& runsheetId, const QString& action,
                                                       std::optional<Json> body) const {
    // The action becomes the last path segment. Moving the optional first lets value_or take the
    // body out instead of copying it; without a body the request carries an empty object.
    return awaitObjectOrWhole(
        backend_.post(endpoints::runsheets.memberAction(runsheetId, action), std::move(body).value_or(Json::object())));
}

QCoro::Task<QList<Json>> LaravelOperationsApi::runsheetReturnItems(const QString& runsheetId) const {
    return awaitObjectList(backend_.get(endpoints::runsheets.memberAction(runsheetId, u"return-items"_s)));
}

// The item is addressed by its own id, without the runsheet it belongs to. The answer is dropped,
// so a caller that needs the new state has to read the items again.
QCoro::Task<void> LaravelOperationsApi::markReturnItem(const QString& returnItemId, Json body) const {
    return awaitAndDrop(
        backend_.post(endpoints::runsheetReturnItems.memberAction(returnItemId, u"mark"_s), std::move(body)));
}

// Manifests and dispatch targets.

QCoro::Task<Json> LaravelOperationsApi::manifests(const Json& filters) const {
    return awaitObjectOrWhole(backend_.get(endpoints::manifests.collection(), filtersToQuery(filters)));
}

QCoro::Task<Json> LaravelOperationsApi::manifest(const QString& manifestId) const {
    return awaitObjectOrWhole(backend_.get(endpoints::manifests.member(manifestId)));
}

QCoro::Task<Json> LaravelOperationsApi::createManifest(Json body) const {
    return awaitObjectOrWhole(backend_.post(endpoints::manifests.collection(), std::move(body)));
}

// Unlike runsheetAction, the body is required; a caller with nothing to send must pass an empty
// object itself.
QCoro::Task<Json> LaravelOperationsApi::manifestAction(const QString& manifestId, const QString& action,
                                                       Json body) const {
    return awaitObjectOrWhole(backend_.post(endpoints::manifests.memberAction(manifestId, action), std::move(body)));
}

QCoro::Task<Json> LaravelOperationsApi::manifestReconciliation(const QString& manifestId) const {
    return awaitObjectOrWhole(backend_.get(endpoints::manifests.memberAction(manifestId, u"reconciliation"_s)));
}

QCoro::Task<Json> LaravelOperationsApi::updateManifestExternal(const QString& manifestId, Json body) const {
    return awaitObjectOrWhole(
        backend_.patch(endpoints::manifests.memberAction(manifestId, u"external"_s), std::move(body)));
}

QCoro::Task<QList<Json>> LaravelOperationsApi::dispatchTargets() const {
    // Asks for one page and never for a second. The answer goes through dispatchTargetsOf because
    // the list may sit one level deeper than in other lists.
    return dispatchTargetsOf(backend_.get(endpoints::dispatchTargets.collection(), hundredPerPage()));
}

QCoro::Task<Json> LaravelOperationsApi::upsertDispatchTarget(Json body) const {
    return awaitObjectOrWhole(backend_.post(endpoints::dispatchTargets.collection(), std::move(body)));
}

// Assignment and routes.

QCoro::Task<qint64> LaravelOperationsApi::autoAssign(int limit, const QString& routeDate, const Json& zoneId) const {
    Json body = Json::object();
    // The zone is a Json value so that null can mean no zone; an empty text or a 0 is not null and
    // is sent. The limit and the route date go out as given.
    if (!zoneId.is_null()) body["zone_id"] = zoneId;
    body["limit"] = limit;
    body["route_date"] = routeDate;
    // The count is found with or without a wrapper: {"data": {"assigned": 7}} and {"assigned": 7}
    // both give 7.
    return awaitObjectOrWholeCount(backend_.post(endpoints::dispatchAutoAssign.collection(), std::move(body)),
                                   "assigned");
}

QCoro::Task<QList<Json>> LaravelOperationsApi::routePlans() const {
    return awaitObjectList(backend_.get(endpoints::routePlans.collection()));
}

QCoro::Task<qint64> LaravelOperationsApi::optimizeRoutePlan(const QString& planId) const {
    // Reads "updated" in the same way as autoAssign reads "assigned", from the "data" object or
    // else the whole answer.
    return awaitObjectOrWholeCount(
        backend_.post(endpoints::routePlans.memberAction(planId, u"optimize"_s), Json::object()),
        "updated");
}

QCoro::Task<Json> LaravelOperationsApi::shipmentAssignCourier(const QString& shipmentId, const QString& courierId,
                                                              const std::optional<QString>& reason) const {
    // The same request as the shipment protocol's own assignment; its task holds only the client.
    return LaravelShipmentApi(backend_).assignCourier(shipmentId, courierId, reason);
}

QCoro::Task<Json> LaravelOperationsApi::shipmentUnassignCourier(const QString& shipmentId,
                                                                const std::optional<QString>& reason) const {
    // The temporary API object ends with this statement while the request may still be running, so
    // this relies on the shipment task not referring to it.
    return LaravelShipmentApi(backend_).unassignCourier(shipmentId, reason);
}

// Hubs.

QCoro::Task<QList<Json>> LaravelOperationsApi::hubs() const {
    // One page only, with the limit applied again to the answer in case the backend ignores
    // "per_page".
    return awaitObjectListUpTo(backend_.get(endpoints::hubs.collection(), hundredPerPage()), kListPerPage);
}

QCoro::Task<Json> LaravelOperationsApi::createHub(Json body) const {
    return awaitObjectOrWhole(backend_.post(endpoints::hubs.collection(), std::move(body)));
}

QCoro::Task<QList<Json>> LaravelOperationsApi::hubParity() const {
    // An action on the whole collection, so no hub id is involved.
    return awaitObjectList(backend_.get(endpoints::hubs.collectionAction(u"parity"_s)));
}

QCoro::Task<Json> LaravelOperationsApi::assignHubManager(const QString& hubId, Json body) const {
    return awaitObjectOrWhole(backend_.post(endpoints::hubs.memberAction(hubId, u"manager"_s), std::move(body)));
}

// Branch staff and profiles.

QCoro::Task<QList<Json>> LaravelOperationsApi::memberships(const Json& filters) const {
    return awaitObjectListUpTo(backend_.get(endpoints::branchMemberships.collection(), filtersToQuery(filters)),
                               askedRows(filters));
}

// The same request as memberships, but with the answer left whole for callers that need the page
// fields.
QCoro::Task<Json> LaravelOperationsApi::membershipPage(const Json& filters) const {
    return backend_.get(endpoints::branchMemberships.collection(), filtersToQuery(filters));
}

QCoro::Task<Json> LaravelOperationsApi::profilePage(const Json& filters) const {
    return backend_.get(endpoints::profiles.collection(), filtersToQuery(filters));
}

// Static so that the free coroutines above can use it without an instance, both directly and as
// the row reader for paging. An answer that is not an object gives an empty list instead of an
// error.
QList<Json> LaravelOperationsApi::profileRows(const Json& page) {
    // A bare list is no page.
    return page.is_object() ? profileRowsOf(page) : QList<Json>();
}

QCoro::Task<QList<Json>> LaravelOperationsApi::profiles(const Json& filters) const {
    // Both arguments are worked out during the call, so the filters are not needed afterwards.
    // This reads a single page; allProfiles reads on.
    return profileRowsOfAnswer(profilePage(filters), askedRows(filters));
}

QCoro::Task<QList<Json>> LaravelOperationsApi::allProfiles(const Json& filters) const {
    // Passes the backend and a finished query, nothing of this object. With 250 matching profiles
    // the read takes a page of 200 and one of 50.
    return readAllProfiles(backend_, filtersToQuery(filters));
}

QCoro::Task<QList<Json>> LaravelOperationsApi::branchTelemetry() const {
    return awaitObjectList(backend_.get(endpoints::branchTelemetry.collection()));
}

QCoro::Task<Json> LaravelOperationsApi::staffScopeReport() const {
    return awaitObjectOrWhole(backend_.get(endpoints::staffScopeReport.collection()));
}

// Staff actions take the profile id but live under the staff path, not the profiles path: profile
// "p7" gives p7/scope here, and p7/help and p7/move in the two methods below.
QCoro::Task<Json> LaravelOperationsApi::classifyScope(const QString& profileId, Json body) const {
    return awaitObjectOrWhole(backend_.post(endpoints::staff.memberAction(profileId, u"scope"_s), std::move(body)));
}

QCoro::Task<Json> LaravelOperationsApi::helpProfile(const QString& profileId, Json body) const {
    return awaitObjectOrWhole(backend_.post(endpoints::staff.memberAction(profileId, u"help"_s), std::move(body)));
}

QCoro::Task<Json> LaravelOperationsApi::moveProfile(const QString& profileId, Json body) const {
    return awaitObjectOrWhole(backend_.post(endpoints::staff.memberAction(profileId, u"move"_s), std::move(body)));
}

}  // namespace tarvo
