/*
 * Pins what the dispatch calls of AdvancedOperationsRepository send and how they read the answers.
 * Single-request calls are rows of one table handed to expectRequests: each wraps a call in a
 * coroutine returning Json, so lists, ids, scopes and calls without a result can be compared
 * alike, the last as JSON null. The runsheet read sends two requests, so it is scripted and
 * checked by hand. The last test covers answers that must end in an exception, either because a
 * field has the wrong type or because the backend refused.
 */
#include "features/operations/operations_request_table.h"

#include "core/network/laravel/backend_api_exception.h"
#include "core/utils/json_record_fields.h"
#include "core/utils/type_error.h"
#include "features/operations/data/models/dispatch/dispatch_target_form.h"
#include "features/operations/data/models/dispatch/manifest_scope.h"
#include "features/operations/data/models/dispatch/manifest_transport_details.h"

using namespace tarvo;

namespace {

using Repository = AdvancedOperationsRepository;

// Either hub may be absent. An absent one is written as null with its key kept, so origin 3
// without a target gives {"origin":3,"target":null}.
Json scopeJson(const ManifestScope& scope) {
    return Json{{"origin", jsonOrNull(scope.originHubId)}, {"target", jsonOrNull(scope.targetHubId)}};
}

// Wrapping the reading calls lets several rows share one call and differ only in the answer. The
// repository is taken by reference, so it must outlive the awaited task.
QCoro::Task<Json> candidates(const Repository& r) { co_return rowsJson(co_await r.getDispatchCandidateShipments()); }
QCoro::Task<Json> manifests(const Repository& r) { co_return rowsJson(co_await r.getDispatchManifests()); }
// The origin comes from origin_hub_id and the target from hub_id inside the target object. A
// hub_id of 7.9 is cut to 7, and a target that is plain text gives no hub instead of failing.
QCoro::Task<Json> scopeOf(const Repository& r) { co_return scopeJson(co_await r.fetchManifestScope(u"m1"_s)); }

// Kept in its encoded form: %5B and %5D are the brackets of statuses[0], statuses[1] and
// statuses[2].
const QByteArray candidateQuery =
    "statuses%5B0%5D=in_warehouse&statuses%5B1%5D=processing&statuses%5B2%5D=rescheduled&per_page=150";

}  // namespace

// Several rows come in pairs, with an optional argument once blank and once filled, because a
// blank one usually has to remove its key from the body instead of sending an empty text.
TEST_F(OperationsRequestTable, TheDispatchCallsSendTheirRequestsAndReadTheirAnswers) {
    expectRequests({
        {.name = "a merchant receipt without hub or notes",
         .call = [](const Repository& r) -> QCoro::Task<Json> {
             // The tracking number is trimmed to AWB-1. An unset hub and notes of only spaces both
             // leave their keys out.
             co_return co_await r.receiveShipmentFromMerchant(u"  AWB-1 "_s, std::nullopt, u"   "_s);
         },
         .method = "POST", .rawPath = "/api/v1/shipments/scan-by-code",
         .body = R"({"tracking_number":"AWB-1","scan_type":"receive_pickup"})",
         .answer = R"({"data":{"changed":true}})", .result = R"({"changed":true})"},
        {.name = "a merchant receipt at a hub with notes",
         .call = [](const Repository& r) -> QCoro::Task<Json> {
             // This answer has no data key, so the whole object is the result; in the row above it
             // is the object under data.
             co_return co_await r.receiveShipmentFromMerchant(u"AWB-1"_s, 4, u" box torn "_s);
         },
         .method = "POST", .rawPath = "/api/v1/shipments/scan-by-code",
         .body = R"({"tracking_number":"AWB-1","scan_type":"receive_pickup","hub_id":4,"notes":"box torn"})",
         .answer = R"({"ok":1})", .result = R"({"ok":1})"},
        {.name = "candidates keep their objects in order",
         .call = candidates, .method = "GET", .rawPath = "/api/v1/shipments", .rawQuery = candidateQuery,
         .answer = R"({"data":[{"id":"s2"},7,{"id":"s1"}],"meta":{"total":2}})",
         .result = R"([{"id":"s2"},{"id":"s1"}])"},
        {.name = "candidates whose data is no list are none",
         .call = candidates, .method = "GET", .rawPath = "/api/v1/shipments", .rawQuery = candidateQuery,
         .answer = R"({"data":{"rows":[{"id":"s1"}]}})", .result = "[]"},
        {.name = "manifests inside a page object",
         .call = manifests, .method = "GET", .rawPath = "/api/v1/manifests", .rawQuery = "per_page=100",
         .answer = R"({"data":{"data":[{"id":"m1"}],"total":1}})", .result = R"([{"id":"m1"}])"},
        {.name = "targets, 100 asked for",
         .call = [](const Repository& r) -> QCoro::Task<Json> { co_return rowsJson(co_await r.getDispatchTargets()); },
         .method = "GET", .rawPath = "/api/v1/dispatch-targets", .rawQuery = "per_page=100",
         .answer = R"({"data":[{"id":3,"name":"Giza"}]})", .result = R"([{"id":3,"name":"Giza"}])"},
        {.name = "a target with every optional text blank",
         .call = [](const Repository& r) -> QCoro::Task<Json> {
             // The name is trimmed, and the blank profile id and phone are dropped like the city
             // and notes that were not set. The numeric id 12 comes back as the text "12".
             co_return co_await r.upsertDispatchTarget({.targetType = u"branch"_s, .name = u" Giza "_s,
                                                        .profileId = u"  "_s, .hubId = 4, .phone = u" "_s,
                                                        .capacity = 30});
         },
         .method = "POST", .rawPath = "/api/v1/dispatch-targets",
         .body = R"({"target_type":"branch","name":"Giza","hub_id":4,"capacity":30})",
         .answer = R"({"data":{"id":12}})", .result = R"("12")"},
        {.name = "a courier target sends its texts untrimmed",
         .call = [](const Repository& r) -> QCoro::Task<Json> {
             // Only a text made of blanks is dropped; " p1 " and " 010 " keep their spaces. A
             // capacity of 0 is a value and is sent, while the unset hub leaves no key.
             co_return co_await r.upsertDispatchTarget({.targetType = u"courier"_s, .name = u"Ali"_s,
                                                        .profileId = u" p1 "_s, .phone = u" 010 "_s,
                                                        .city = u"Cairo"_s, .capacity = 0, .notes = u"night"_s});
         },
         .method = "POST", .rawPath = "/api/v1/dispatch-targets",
         .body = R"({"target_type":"courier","name":"Ali","profile_id":" p1 ","phone":" 010 ","city":"Cairo",
                     "capacity":0,"notes":"night"})",
         .result = R"("")"},
        {.name = "a manifest with notes, its shipments in the given order",
         .call = [](const Repository& r) -> QCoro::Task<Json> {
             // Sorting the shipments would break this row: s2 has to stay before s1. The notes are
             // trimmed here, unlike those texts of a dispatch target that go out as given.
             co_return co_await r.createDispatchManifest(u"t1"_s, {u"s2"_s, u"s1"_s}, u" fragile "_s);
         },
         .method = "POST", .rawPath = "/api/v1/manifests",
         .body = R"({"target_id":"t1","shipment_ids":["s2","s1"],"notes":"fragile"})",
         .answer = R"({"data":{"id":"m9"}})", .result = R"("m9")"},
        {.name = "a manifest whose answer has no id",
         .call = [](const Repository& r) -> QCoro::Task<Json> {
             // A missing id is no error. The call returns an empty text, so a caller has to check
             // for that even after the request succeeded.
             co_return co_await r.createDispatchManifest(u"t1"_s, {u"s1"_s}, u"  "_s);
         },
         .method = "POST", .rawPath = "/api/v1/manifests", .body = R"({"target_id":"t1","shipment_ids":["s1"]})",
         .result = R"("")"},
        {.name = "a cancel without a reason gives the desk's own",
         .call = [](const Repository& r) -> QCoro::Task<Json> {
             // A reason of only spaces counts as none and is replaced by a fixed text, so the body
             // has a reason either way.
             co_await r.cancelDispatchManifest(u"m1"_s, u"   "_s);
             co_return Json(nullptr);
         },
         .method = "POST", .rawPath = "/api/v1/manifests/m1/cancel",
         .body = R"({"reason":"إلغاء المانيفست إداريا"})"},
        {.name = "a cancel reason is trimmed, the id one segment",
         .call = [](const Repository& r) -> QCoro::Task<Json> {
             // The id is percent-encoded before it joins the path. Left as it is, the slash in
             // m/1? would start another segment and the question mark would start the query.
             co_await r.cancelDispatchManifest(u"m/1?"_s, u" late truck "_s);
             co_return Json(nullptr);
         },
         .method = "POST", .rawPath = "/api/v1/manifests/m%2F1%3F/cancel", .body = R"({"reason":"late truck"})"},
        {.name = "a receipt carries the desk's fixed note",
         .call = [](const Repository& r) -> QCoro::Task<Json> {
             // The caller passes only the id; the note is a constant of the repository, so
             // changing its wording means changing this row too.
             co_await r.receiveDispatchManifest(u"m1"_s);
             co_return Json(nullptr);
         },
         .method = "POST", .rawPath = "/api/v1/manifests/m1/receive",
         .body = R"({"notes":"استلام من شاشة وجهات التشغيل"})"},
        {.name = "transport details with every optional detail blank",
         .call = [](const Repository& r) -> QCoro::Task<Json> {
             // The external number and the cost are always part of the body, here as "" and 0.0.
             // The blank driver name and the unset vehicle, phone and notes lose their keys.
             co_await r.updateDispatchManifestExternalDetails(u"m1"_s, {.externalNumber = u" "_s, .driverName = u" "_s});
             co_return Json(nullptr);
         },
         .method = "PATCH", .rawPath = "/api/v1/manifests/m1/external",
         .body = R"({"external_manifest_number":"","external_cost":0.0})"},
        {.name = "transport details trimmed",
         .call = [](const Repository& r) -> QCoro::Task<Json> {
             // Every text is trimmed here, so " 12 " goes out as "12", and the cost keeps its
             // fraction.
             co_await r.updateDispatchManifestExternalDetails(
                 u"m1"_s, {.externalNumber = u" EX-5 "_s, .externalCost = 120.5, .vehicleNumber = u" 12 "_s,
                           .driverName = u" Sami "_s, .driverPhone = u" 011 "_s, .notes = u" cold "_s});
             co_return Json(nullptr);
         },
         .method = "PATCH", .rawPath = "/api/v1/manifests/m1/external",
         .body = R"({"external_manifest_number":"EX-5","external_cost":120.5,"vehicle_number":"12",
                     "driver_name":"Sami","driver_phone":"011","notes":"cold"})"},
        {.name = "a scope of both ends, a fraction dropped",
         .call = scopeOf, .method = "GET", .rawPath = "/api/v1/manifests/m1",
         .answer = R"({"data":{"origin_hub_id":3,"target":{"hub_id":7.9}}})", .result = R"({"origin":3,"target":7})"},
        {.name = "a target that is no object has no hub",
         .call = scopeOf, .method = "GET", .rawPath = "/api/v1/manifests/m1",
         .answer = R"({"origin_hub_id":3,"target":"Giza"})", .result = R"({"origin":3,"target":null})"},
    });
}

// One call reads the same route twice, first for created runsheets and then for active ones, and
// files them under ready and active.
TEST_F(OperationsRequestTable, TheDeskRunsheetsAreReadReadyThenActiveInTheDesksForm) {
    // The two replies are used in the order they are queued, so the order of the requests decides
    // which list lands in which group.
    backend.on("GET", u"/api/v1/runsheets"_s)
        .reply(200, R"({"data":[{"id":5,"status":"created","courier_id":"c1","courier":{"name":"Ali"},
                       "created_at":"2026-03-01T08:00:00Z","shipments_count":"7","total_amount_expected":"350.5"},
                      "skipped"]})")
        .reply(200, R"({"data":[{"id":6,"status":"active","shipments_count":"many","total_amount_expected":12}]})");
    const AdvancedOperationsRepository repository(&operationsTestNow);
    const Json page = waitForTask(repository.fetchDispatchRunsheets());

    const QList<RecordedRequest> sent = backend.requestsTo("GET", u"/api/v1/runsheets"_s);
    // Stops the test here when a request is missing, because the indexes below would be out of
    // range.
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].rawQueryString, "status=created&per_page=50");
    EXPECT_EQ(sent[1].rawQueryString, "status=active&per_page=50");
    // Amounts and counts are read leniently: "7" becomes 7, "350.5" becomes 350.5, and the
    // unreadable "many" becomes 0. A missing courier gives a null id and an empty name, and the
    // list entry that is no object is dropped.
    EXPECT_THAT(page, JsonIs(R"({"ready":[{"id":5,"status":"created","courier_id":"c1","courier_name":"Ali",
                                           "created_at":"2026-03-01T08:00:00Z","shipment_count":7,"cod_total":350.5}],
                                 "active":[{"id":6,"status":"active","courier_id":null,"courier_name":"",
                                            "created_at":null,"shipment_count":0,"cod_total":12.0}]})"));
}

TEST_F(OperationsRequestTable, UnreadableScopesAndRefusalsFailTheDispatchCalls) {
    const auto scope = [](const Repository& r) -> QCoro::Task<void> { co_await r.fetchManifestScope(u"m1"_s); };
    // Hub ids are read strictly. The text "3" is not turned into 3, although a runsheet's
    // shipments_count may be text.
    EXPECT_THROW(runAgainst(scope, 200, R"({"origin_hub_id":"3"})"), TypeError);
    EXPECT_THROW(runAgainst(scope, 200, R"({"target":{"hub_id":[4]}})"), TypeError);
    const auto created = [](const Repository& r) -> QCoro::Task<void> {
        co_await r.createDispatchManifest(u"t1"_s, {u"s1"_s}, {});
    };
    // A 422 surfaces as BackendApiException, which keeps a refusal apart from an accepted answer
    // of the wrong shape, reported as TypeError.
    EXPECT_THROW(runAgainst(created, 422, R"({"message":"shipment already on a manifest"})"), BackendApiException);
}
