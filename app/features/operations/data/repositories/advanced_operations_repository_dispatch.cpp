/*
 * Serves the dispatch desk: scanning shipments in from merchants, listing what can be dispatched
 * and where, creating and acting on manifests, and reading the runsheets that are ready or under
 * way. The methods build a JSON filter or body, send it through an API object made for that call,
 * and return the answer's rows, its id or a typed scope. Manifest cancel and receive share one
 * backend action call and differ in the action word and body. List reads that send per_page also
 * cap the rows they keep from the answer, using the same filters for both.
 */
#include "core/network/laravel/apis/laravel_finance_api.h"
#include "core/network/laravel/apis/laravel_operations_api.h"
#include "core/network/laravel/apis/laravel_shipment_api.h"
#include "core/network/laravel/laravel_answer_shapes.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/network/request_texts.h"
#include "features/operations/data/models/dispatch/dispatch_runsheets_page.h"
#include "features/operations/data/models/dispatch/dispatch_target_form.h"
#include "features/operations/data/models/dispatch/manifest_scope.h"
#include "features/operations/data/models/dispatch/manifest_transport_details.h"
#include "features/operations/data/repositories/advanced_operations_repository.h"

namespace tarvo {

namespace {

// The backend needs a reason for every cancellation; the desk's own when the user gave none.
const QString defaultCancelReason = u"إلغاء المانيفست إداريا"_s;
// Sent as the notes of each manifest receipt, since receiveDispatchManifest takes no note from its
// caller.
const QString receiveNote = u"استلام من شاشة وجهات التشغيل"_s;

// Reads up to 50 runsheets of one status and reduces each to a dispatch row. The API object is
// taken by value so that it lives in the coroutine frame while the request runs.
QCoro::Task<Json> dispatchSheets(LaravelOperationsApi api, const char* status) {
    const Json filters{{"status", status}, {"per_page", 50}};
    const Json answer = co_await api.runsheets(filters);
    Json rows = Json::array();
    // A missing "data" or one that is not an array leaves rows as an empty array, so the caller
    // gets [] and not null. The row pointers point into answer, which has to stay alive through
    // the loop.
    if (const auto data = answer.find("data"); data != answer.end() && data->is_array())
        for (const Json* runsheet : objectRowsUpTo(*data, askedRows(filters)))
            rows.push_back(dispatchSheetRow(*runsheet));
    co_return rows;
}

}  // namespace

// The clock is passed in so that time-based queries, such as the cutoff in getDelayedShipments,
// count from a "now" the creator controls.
AdvancedOperationsRepository::AdvancedOperationsRepository(Clock now) : now_(std::move(now)) {}

// This accessor and the two below build a new API object over the current backend scope at each
// call, so the repository itself keeps no client between requests.
LaravelOperationsApi AdvancedOperationsRepository::ops() { return LaravelOperationsApi(LaravelScope::backend()); }
LaravelShipmentApi AdvancedOperationsRepository::shipments() { return LaravelShipmentApi(LaravelScope::backend()); }
LaravelFinanceApi AdvancedOperationsRepository::finance() { return LaravelFinanceApi(LaravelScope::backend()); }

QCoro::Task<Json> AdvancedOperationsRepository::receiveShipmentFromMerchant(QString trackingNumber,
                                                                            std::optional<qint64> hubId,
                                                                            std::optional<QString> notes) const {
    // The hub key is left out entirely when no hub is given, and blank notes are left out too. The
    // tracking number is trimmed, so a scanner's trailing space or line break does not reach the
    // lookup.
    Json body = Json::object();
    body["tracking_number"] = trackingNumber.trimmed();
    body["scan_type"] = "receive_pickup";
    if (hubId) body["hub_id"] = *hubId;
    putTrimmedUnlessBlank(body, "notes", notes);
    co_return co_await shipments().scanByCode(std::move(body));
}

QCoro::Task<QList<Json>> AdvancedOperationsRepository::getDispatchCandidateShipments() const {
    // The filters are a named value because they are used twice, in the request and for the row
    // cap; changing per_page here moves both together.
    const Json filters{{"statuses", {"in_warehouse", "processing", "rescheduled"}}, {"per_page", 150}};
    co_return objectListUpTo(co_await ops().shipmentsPageLike(filters), askedRows(filters));
}

QCoro::Task<QList<Json>> AdvancedOperationsRepository::getDispatchManifests() const {
    const Json filters{{"per_page", 100}};
    co_return objectListUpTo(co_await ops().manifests(filters), askedRows(filters));
}

QCoro::Task<QList<Json>> AdvancedOperationsRepository::getDispatchTargets() const {
    co_return co_await ops().dispatchTargets();
}

QCoro::Task<QString> AdvancedOperationsRepository::upsertDispatchTarget(DispatchTargetForm target) const {
    const Json saved = co_await ops().upsertDispatchTarget(target.toJson());
    // The id comes from the backend's answer and not from the form, so the caller also learns the
    // id of a target that was just created.
    co_return idField(saved, "id");
}

QCoro::Task<QString> AdvancedOperationsRepository::createDispatchManifest(QString targetId, QStringList shipmentIds,
                                                                         QString notes) const {
    Json body = Json::object();
    body["target_id"] = targetId;
    body["shipment_ids"] = shipmentIds;
    putTrimmedUnlessBlank(body, "notes", notes);
    const Json created = co_await ops().createManifest(std::move(body));
    co_return idField(created, "id");
}

QCoro::Task<void> AdvancedOperationsRepository::cancelDispatchManifest(QString manifestId, QString reason) const {
    const QString given = reason.trimmed();
    // A reason of spaces alone trims to empty and takes the default, while " late " is sent as
    // "late".
    Json body{{"reason", given.isEmpty() ? defaultCancelReason : given}};
    co_await ops().manifestAction(manifestId, u"cancel"_s, std::move(body));
}

QCoro::Task<void> AdvancedOperationsRepository::receiveDispatchManifest(QString manifestId) const {
    Json body{{"notes", receiveNote}};
    co_await ops().manifestAction(manifestId, u"receive"_s, std::move(body));
}

QCoro::Task<void> AdvancedOperationsRepository::updateDispatchManifestExternalDetails(
    QString manifestId, ManifestTransportDetails details) const {
    co_await ops().updateManifestExternal(manifestId, details.toJson());
}

QCoro::Task<ManifestScope> AdvancedOperationsRepository::fetchManifestScope(QString manifestId) const {
    co_return ManifestScope::fromJson(co_await ops().manifest(manifestId));
}

QCoro::Task<Json> AdvancedOperationsRepository::fetchDispatchRunsheets() const {
    // The two requests run one after the other, so the lists show two slightly different moments,
    // and an exception from either one fails the whole call. The backend's "created" status is
    // handed on under the key "ready".
    Json ready = co_await dispatchSheets(ops(), "created");
    Json active = co_await dispatchSheets(ops(), "active");
    co_return Json{{"ready", std::move(ready)}, {"active", std::move(active)}};
}

}  // namespace tarvo
