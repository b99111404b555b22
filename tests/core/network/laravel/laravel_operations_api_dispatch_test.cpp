/*
 * Checks the operations client on three levels: the request and result of single calls, the
 * flattening of profile rows, and the page loop of allProfiles. A table covers the single calls
 * through expectApiRequests, with shared answers that contain entries to be dropped or unwrapped.
 * The fixture tests script sequences of answers on a fake backend and then inspect the recorded
 * requests, which shows how paging overrides the caller's filters, where it stops, and that a
 * failure ends it. The last tests cover counts of the wrong type and ids that are refused before
 * anything is sent.
 */
#include "core/network/laravel/laravel_operations_api.h"

#include "core/network/laravel/laravel_path.h"
#include "core/utils/type_error.h"

#include "api_request_table.h"
#include "laravel_backend_fixture.h"
#include "support/json_assertions.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tarvo;

namespace {
// Gives each table row its own short-lived client, so a row cannot depend on what an earlier row
// did with the object.
LaravelOperationsApi api(LaravelTarvoBackend& backend) { return LaravelOperationsApi(backend); }

// The message beside data tells the two result styles apart: a call that unwraps gives kObject,
// and one that returned the raw answer would still show the message.
const char* const kObjectAnswer = R"({"data": {"id": "r1", "status": "open"}, "message": "ok"})";
const char* const kObject = R"({"id": "r1", "status": "open"})";
// A text and a number sit between the two objects, and the total of 2 counts only the objects.
// Calls that return rows must give kRows, with the order of the objects kept.
const char* const kRowsAnswer = R"({"data": [{"id": "a1"}, "not a row", 5, {"id": "a2"}], "total": 2})";
const char* const kRows = R"([{"id": "a1"}, {"id": "a2"}])";
// The first row has a nested profile with an id of its own, the second entry is no object, and the
// last row has a null profile. Together they exercise merging, dropping and leaving a row as it
// is.
const char* const kProfilesAnswer =
    R"({"data": [{"id": 7, "role": "courier", "profile": {"id": 3, "full_name": "سارة"}}, "x",)"
    R"( {"id": 8, "profile": null}], "last_page": 1})";
// The nested full_name has been copied up into row 7, but the row keeps id 7 instead of taking the
// profile's 3. The nested profile itself remains, and row 8 is unchanged because there is nothing
// to merge.
const char* const kProfileRows =
    R"([{"id": 7, "role": "courier", "profile": {"id": 3, "full_name": "سارة"}, "full_name": "سارة"},)"
    R"( {"id": 8, "profile": null}])";

// Builds one page of an answer from raw JSON fragments. lastPage is inserted without quotes, so
// the caller decides its type: 80 makes a number, while "3" with its own quotes makes a text.
// Passing both values to a single arg call replaces the markers in one pass, so a percent sign
// inside the rows is not taken for a marker.
QByteArray pageOf(const char* rows, const char* lastPage) {
    return uR"({"data": %1, "last_page": %2})"_s.arg(QString::fromUtf8(rows), QString::fromUtf8(lastPage)).toUtf8();
}

class LaravelOperationsApiDispatchTest : public LaravelBackendTest {
protected:
    // Initialised after the base class, so the inherited client is ready to be used here. The
    // tests of this fixture make their calls through this one object, which lets them look at a
    // whole sequence of requests.
    LaravelOperationsApi operations{client};
};
}  // namespace

// Several rows are about answers that do not have the usual form. Calls that return an object fall
// back to the whole answer when data is missing or is a list, as the flow and
// manifestReconciliation rows show. Calls that return rows have no such fallback: hubParity gives
// [] for an object under data. Counts are read from data or, without it, from the answer itself,
// so {"assigned": 2} gives 2.
TEST(LaravelOperationsApiDispatch, EachMethodSendsItsRequestAndShapesTheAnswer) {
    expectApiRequests({
        // Overviews and shipment lists.
        {"today", [](auto& b) { return resultJson(api(b).today()); }, "GET", "/api/v1/operations/today", "", "",
         R"({"data": {"created": 4}})", R"({"created": 4})"},
        {"flow of an answer without data gives the whole answer", [](auto& b) { return resultJson(api(b).flow()); },
         "GET", "/api/v1/operations/flow", "", "", R"({"inbound": 2})", R"({"inbound": 2})"},
        {"control passes the filters, leaving out nulls",
         [](auto& b) {
             // The null zone is left out, and the Arabic text is sent as percent-encoded UTF-8
             // bytes. As data is a list here and not an object, the whole answer comes back, total
             // included.
             return resultJson(api(b).control(Json{{"branch_id", 120}, {"late", true}, {"zone", nullptr}, {"q", "حي"}}));
         },
         "GET", "/api/v1/operations/control", "branch_id=120&late=true&q=%D8%AD%D9%8A", "",
         R"({"data": [1, 2], "total": 2})", R"({"data": [1, 2], "total": 2})"},
        {"dispatch", [](auto& b) { return resultJson(api(b).dispatch()); }, "GET", "/api/v1/operations/dispatch", "", "",
         R"({"data": {"ready": 9}})", R"({"ready": 9})"},
        {"shipmentsPageLike sends list filters as indexed keys and answers the raw page",
         [](auto& b) {
             // A list filter is spread over indexed keys, with the brackets encoded: statuses[0]
             // is sent as statuses%5B0%5D. The empty tags list and the null x add nothing to the
             // query. The page is returned unopened because the caller needs last_page from beside
             // data.
             return resultJson(api(b).shipmentsPageLike(
                 Json{{"statuses", {"created", "in_warehouse"}}, {"tags", Json::array()}, {"page", 2}, {"x", nullptr}}));
         },
         "GET", "/api/v1/shipments", "statuses%5B0%5D=created&statuses%5B1%5D=in_warehouse&page=2", "",
         R"({"data": [{"id": "s1"}], "last_page": 3})", R"({"data": [{"id": "s1"}], "last_page": 3})"},

        // Runsheets.
        {"runsheets", [](auto& b) { return resultJson(api(b).runsheets(Json{{"status", "open"}, {"per_page", 20}})); },
         "GET", "/api/v1/runsheets", "status=open&per_page=20", "", kObjectAnswer, kObject},
        {"runsheets without filters", [](auto& b) { return resultJson(api(b).runsheets(nullptr)); }, "GET",
         "/api/v1/runsheets", "", "", R"({"data": [], "total": 0})", R"({"data": [], "total": 0})"},
        {"runsheet puts the id in one path segment",
         [](auto& b) { return resultJson(api(b).runsheet(u"r/1?x"_s)); }, "GET", "/api/v1/runsheets/r%2F1%3Fx",
         "", "", kObjectAnswer, kObject},
        {"createRunsheet", [](auto& b) { return resultJson(api(b).createRunsheet(Json{{"courier_id", "c1"}, {"ids", {1, 2}}})); },
         "POST", "/api/v1/runsheets", "", R"({"courier_id": "c1", "ids": [1, 2]})", kObjectAnswer, kObject},
        {"runsheetAction activate without a body sends an empty object",
         [](auto& b) { return resultJson(api(b).runsheetAction(u"r1"_s, u"activate"_s)); },
         "POST", "/api/v1/runsheets/r1/activate", "", "{}", kObjectAnswer, kObject},
        {"runsheetAction cancel with its body",
         [](auto& b) {
             // The action is a path segment and the reason and notes form the body. The answer has
             // no data, so it is returned as it stands. The row before this one omits the body,
             // and {} is still sent.
             return resultJson(api(b).runsheetAction(u"r1"_s, u"cancel"_s,
                                                     Json{{"reason", "weather"}, {"notes", "storm"}}));
         },
         "POST", "/api/v1/runsheets/r1/cancel", "", R"({"reason": "weather", "notes": "storm"})", R"({"closed": true})",
         R"({"closed": true})"},
        {"runsheetReturnItems", [](auto& b) { return resultJson(api(b).runsheetReturnItems(u"r1"_s)); },
         "GET", "/api/v1/runsheets/r1/return-items", "", "", kRowsAnswer, kRows},
        {"markReturnItem drops the answer",
         [](auto& b) { return resultJson(api(b).markReturnItem(u"i9"_s, Json{{"state", "received"}})); },
         "POST", "/api/v1/runsheet-return-items/i9/mark", "", R"({"state": "received"})", kObjectAnswer, "null"},

        // Manifests and dispatch targets.
        {"manifests", [](auto& b) { return resultJson(api(b).manifests(Json{{"hub_id", "h1"}})); }, "GET",
         "/api/v1/manifests", "hub_id=h1", "", kObjectAnswer, kObject},
        {"manifest", [](auto& b) { return resultJson(api(b).manifest(u"m1"_s)); }, "GET",
         "/api/v1/manifests/m1", "", "", kObjectAnswer, kObject},
        {"createManifest", [](auto& b) { return resultJson(api(b).createManifest(Json{{"target_id", 4}})); }, "POST",
         "/api/v1/manifests", "", R"({"target_id": 4})", kObjectAnswer, kObject},
        {"manifestAction",
         [](auto& b) {
             // The id and the action fill two separate path segments, giving manifests/m1/receive.
             // The list of ids stays an array in the body even though it has one element.
             return resultJson(api(b).manifestAction(u"m1"_s, u"receive"_s, Json{{"ids", {5}}}));
         },
         "POST", "/api/v1/manifests/m1/receive", "", R"({"ids": [5]})", kObjectAnswer, kObject},
        {"manifestReconciliation of an answer whose data is a list gives the whole answer",
         [](auto& b) { return resultJson(api(b).manifestReconciliation(u"m1"_s)); }, "GET",
         "/api/v1/manifests/m1/reconciliation", "", "", R"({"data": [{"id": 1}], "missing": 1})",
         R"({"data": [{"id": 1}], "missing": 1})"},
        {"updateManifestExternal",
         [](auto& b) {
             // This is a partial update through PATCH at a path of its own, below the manifest,
             // and the body holds just the field the caller passed.
             return resultJson(api(b).updateManifestExternal(u"m1"_s, Json{{"external_ref", "X-9"}}));
         },
         "PATCH", "/api/v1/manifests/m1/external", "", R"({"external_ref": "X-9"})", kObjectAnswer, kObject},
        {"dispatchTargets of a list under data", [](auto& b) { return resultJson(api(b).dispatchTargets()); }, "GET",
         "/api/v1/dispatch-targets", "per_page=100", "", kRowsAnswer, kRows},
        {"dispatchTargets of a page object holding the list",
         [](auto& b) { return resultJson(api(b).dispatchTargets()); }, "GET", "/api/v1/dispatch-targets", "per_page=100",
         "", R"({"data": {"data": [{"id": "a1"}, 7, {"id": "a2"}], "last_page": 1}})", kRows},
        {"upsertDispatchTarget", [](auto& b) { return resultJson(api(b).upsertDispatchTarget(Json{{"name", "Aramex"}})); },
         "POST", "/api/v1/dispatch-targets", "", R"({"name": "Aramex"})", kObjectAnswer, kObject},

        // Assignment and routes.
        {"autoAssign with a zone truncates the count",
         [](auto& b) { return resultJson(api(b).autoAssign(40, u"2026-12-16"_s, Json("z7"))); }, "POST",
         "/api/v1/dispatch/auto-assign", "", R"({"zone_id": "z7", "limit": 40, "route_date": "2026-12-16"})",
         R"({"data": {"assigned": 3.9}})", "3"},
        {"autoAssign without a zone",
         [](auto& b) { return resultJson(api(b).autoAssign(10, u"2026-12-16"_s)); }, "POST",
         "/api/v1/dispatch/auto-assign", "", R"({"limit": 10, "route_date": "2026-12-16"})", R"({"assigned": 2})", "2"},
        {"routePlans", [](auto& b) { return resultJson(api(b).routePlans()); }, "GET", "/api/v1/route-plans", "", "",
         R"([{"id": "a1"}, {"id": "a2"}])", kRows},
        {"optimizeRoutePlan sends an empty object; an absent count is 0",
         [](auto& b) { return resultJson(api(b).optimizeRoutePlan(u"p1"_s)); }, "POST",
         "/api/v1/route-plans/p1/optimize", "", "{}", R"({"data": {"ok": true}})", "0"},
        {"shipmentAssignCourier with a reason",
         [](auto& b) {
             // The shipment is named in the path and the courier in the body. The reason joins the
             // courier in the body because it is not empty.
             return resultJson(api(b).shipmentAssignCourier(u"s1"_s, u"c1"_s, u"late"_s));
         },
         "POST", "/api/v1/shipments/s1/assign-courier", "", R"({"courier_id": "c1", "reason": "late"})", kObjectAnswer,
         kObject},
        {"shipmentAssignCourier with an empty reason",
         [](auto& b) {
             // An empty reason is left out of the body completely, so the backend does not receive
             // "reason": "". For shipmentUnassignCourier the same rule leaves no field at all, and
             // {} is sent.
             return resultJson(api(b).shipmentAssignCourier(u"s1"_s, u"c1"_s, QString()));
         },
         "POST", "/api/v1/shipments/s1/assign-courier", "", R"({"courier_id": "c1"})", kObjectAnswer, kObject},
        {"shipmentUnassignCourier with a reason sends only the reason",
         [](auto& b) { return resultJson(api(b).shipmentUnassignCourier(u"s1"_s, u"sick"_s)); },
         "POST", "/api/v1/shipments/s1/unassign-courier", "", R"({"reason": "sick"})", kObjectAnswer, kObject},
        {"shipmentUnassignCourier with an empty reason sends an empty object",
         [](auto& b) { return resultJson(api(b).shipmentUnassignCourier(u"s1"_s, QString())); }, "POST",
         "/api/v1/shipments/s1/unassign-courier", "", "{}", kObjectAnswer, kObject},
        {"shipmentUnassignCourier without a reason sends an empty object",
         [](auto& b) { return resultJson(api(b).shipmentUnassignCourier(u"s1"_s, std::nullopt)); }, "POST",
         "/api/v1/shipments/s1/unassign-courier", "", "{}", kObjectAnswer, kObject},

        // Hubs.
        {"hubs", [](auto& b) { return resultJson(api(b).hubs()); }, "GET", "/api/v1/hubs", "per_page=100", "", kRowsAnswer,
         kRows},
        {"createHub", [](auto& b) { return resultJson(api(b).createHub(Json{{"name", "Giza"}})); }, "POST", "/api/v1/hubs",
         "", R"({"name": "Giza"})", kObjectAnswer, kObject},
        {"hubParity of an answer whose data is no list", [](auto& b) { return resultJson(api(b).hubParity()); }, "GET",
         "/api/v1/hubs/parity", "", "", R"({"data": {"id": "a1"}})", "[]"},
        {"assignHubManager",
         [](auto& b) { return resultJson(api(b).assignHubManager(u"h1"_s, Json{{"profile_id", "p1"}})); },
         "POST", "/api/v1/hubs/h1/manager", "", R"({"profile_id": "p1"})", kObjectAnswer, kObject},

        // Branch staff and profiles.
        {"memberships", [](auto& b) { return resultJson(api(b).memberships(Json{{"branch_id", 3}})); }, "GET",
         "/api/v1/branch-memberships", "branch_id=3", "", kRowsAnswer, kRows},
        {"membershipPage answers the raw page",
         [](auto& b) { return resultJson(api(b).membershipPage(Json{{"page", 2}})); }, "GET", "/api/v1/branch-memberships",
         "page=2", "", R"({"data": [{"id": 1}], "last_page": 2})", R"({"data": [{"id": 1}], "last_page": 2})"},
        {"profilePage answers the raw page", [](auto& b) { return resultJson(api(b).profilePage(Json{{"role", "courier"}})); },
         "GET", "/api/v1/profiles", "role=courier", "", kProfilesAnswer, kProfilesAnswer},
        {"profiles flattens the rows", [](auto& b) { return resultJson(api(b).profiles(Json{{"role", "courier"}})); },
         "GET", "/api/v1/profiles", "role=courier", "", kProfilesAnswer, kProfileRows},
        {"allProfiles of an answer without last_page reads one page",
         [](auto& b) { return resultJson(api(b).allProfiles(nullptr)); }, "GET", "/api/v1/profiles", "per_page=200&page=1",
         "", R"({"data": [{"id": 1}]})", R"([{"id": 1}])"},
        {"branchTelemetry", [](auto& b) { return resultJson(api(b).branchTelemetry()); }, "GET",
         "/api/v1/admin/branch-telemetry", "", "", kRowsAnswer, kRows},
        {"staffScopeReport", [](auto& b) { return resultJson(api(b).staffScopeReport()); }, "GET",
         "/api/v1/staff-scope-report", "", "", kObjectAnswer, kObject},
        {"classifyScope", [](auto& b) { return resultJson(api(b).classifyScope(u"p1"_s, Json{{"scope", "hub"}})); },
         "POST", "/api/v1/staff/p1/scope", "", R"({"scope": "hub"})", kObjectAnswer, kObject},
        {"helpProfile", [](auto& b) { return resultJson(api(b).helpProfile(u"p1"_s, Json{{"branch_id", 4}})); },
         "POST", "/api/v1/staff/p1/help", "", R"({"branch_id": 4})", kObjectAnswer, kObject},
        {"moveProfile", [](auto& b) { return resultJson(api(b).moveProfile(u"p 1"_s, Json{{"branch_id", 5}})); },
         "POST", "/api/v1/staff/p%201/move", "", R"({"branch_id": 5})", kObjectAnswer, kObject},
    });
}

// Calls profileRows directly on parsed pages, without a backend. It fixes which side wins a clash:
// the nested name "new" replaces the row's "old", whereas the row's own id is kept. A page that
// does not hold a list under data gives no rows instead of an error, and that includes a bare
// list.
TEST(LaravelOperationsApiDispatch, ProfileRowsFlattenTheRowsOfAPage) {
    struct Case {
        const char* name;
        const char* page;
        const char* rows;
    };
    const Case cases[] = {
        {"nested fields over the row, the row's own id kept, the nested profile kept", kProfilesAnswer, kProfileRows},
        {"a nested field replaces the row's", R"({"data": [{"id": 1, "name": "old", "profile": {"name": "new"}}]})",
         R"([{"id": 1, "name": "new", "profile": {"name": "new"}}])"},
        {"data is no list", R"({"data": {"id": 1}})", "[]"},
        {"no data", R"({"id": 1})", "[]"},
        {"a bare list is no page", R"([{"id": 1}])", "[]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows are wrapped into one JSON array so that the whole result, including its order
        // and length, is compared at once.
        EXPECT_THAT(jsonArray(LaravelOperationsApi::profileRows(Json::parse(c.page))), JsonIs(c.rows));
    }
}

// Three pages are joined into one list, flattened and freed of entries that are no objects. The
// answers give last_page as the text "3", so the loop has to accept a number written as text;
// reading it as unknown would end the loop after the first page.
TEST_F(LaravelOperationsApiDispatchTest, AllProfilesReadsEveryPageWithTheFiltersAndItsOwnPaging) {
    // The replies are chained on one route, so they are handed out in the order of the requests
    // whatever the page parameter says. The sent queries therefore have to be checked separately
    // below.
    backend.on("GET", "/api/v1/profiles")
        .reply(200, pageOf(R"([{"id": 1, "profile": {"id": 10, "full_name": "منى"}}, "x"])", R"("3")"))
        .reply(200, pageOf(R"([{"id": 2}])", R"("3")"))
        .reply(200, pageOf(R"([{"id": 3}])", R"("3")"));

    // The caller's page 9 and per_page 5 are deliberately unsuitable: the loop has to set both
    // itself, or it would start in the middle and skip rows. The null branch must not appear in
    // the query, while role and active must be repeated for every page.
    const auto rows = waitForTask(operations.allProfiles(
        Json{{"role", "courier"}, {"page", 9}, {"branch", nullptr}, {"per_page", 5}, {"active", true}}));

    EXPECT_THAT(jsonArray(rows), JsonIs(R"([{"id": 1, "profile": {"id": 10, "full_name": "منى"}, "full_name": "منى"},
                                            {"id": 2}, {"id": 3}])"));
    // The loop's values take the places the caller's had, so page comes before per_page here. With
    // null filters the order is per_page=200&page=1, as the table above expects. The raw query is
    // compared, so a change in key order would fail this test.
    const QList<QByteArray> sent = {"role=courier&page=1&per_page=200&active=true",
                                    "role=courier&page=2&per_page=200&active=true",
                                    "role=courier&page=3&per_page=200&active=true"};
    // Checked with an assertion because the loop indexes the recorded requests by the length of
    // this list.
    ASSERT_EQ(backend.requests().size(), sent.size());
    for (qsizetype i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(backend.requests()[i].rawPath, "/api/v1/profiles");
        EXPECT_EQ(backend.requests()[i].rawQueryString, sent[i]);
        // Reading a page changes nothing on the backend, so these GET requests are expected to
        // carry no such key.
        EXPECT_FALSE(backend.requests()[i].headers.contains("Idempotency-Key"));
    }
}

// The answer claims 80 pages, but reading ends after 50, which keeps a wrong or huge last_page
// from causing endless requests. The rows of the later pages are missing from the result, and no
// error reports this.
TEST_F(LaravelOperationsApiDispatchTest, AllProfilesStopsAtFiftyPages) {
    // A single scripted reply serves all fifty requests. It holds one row, so the number of rows
    // equals the number of pages read.
    backend.on("GET", "/api/v1/profiles").reply(200, pageOf(R"([{"id": 1}])", "80"));

    const auto rows = waitForTask(operations.allProfiles(nullptr));

    EXPECT_EQ(rows.size(), 50);
    ASSERT_EQ(backend.requests().size(), 50);
    // Page numbers begin at 1, so the fiftieth request asks for page 50 and not 49.
    EXPECT_EQ(backend.requests().last().queryValue("page"), "50");
}

// The row from the first page is not returned as a partial result: the caller receives either all
// the pages that were read or the failure.
TEST_F(LaravelOperationsApiDispatchTest, AFailingPageEndsAllProfilesWithItsFailure) {
    // The first answer announces four pages, so the loop has a reason to go on; without that, the
    // failing second page would never be requested.
    backend.on("GET", "/api/v1/profiles")
        .reply(200, pageOf(R"([{"id": 1}])", "4"))
        .reply(503, R"({"message": "down"})");

    const auto failure = failureOf(operations.allProfiles(nullptr));

    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->code(), "http_503");
    EXPECT_EQ(backend.requests().size(), 2);  // nothing after the failure
}

// Fractions are truncated and a missing count is 0, but a value of another type is an error. The
// text "4" is not parsed, and true is not taken as 1. The second answer has no data, so the count
// is looked up in the answer itself.
TEST_F(LaravelOperationsApiDispatchTest, ACountThatIsNoNumberFailsWithATypeError) {
    backend.on("POST", "/api/v1/dispatch/auto-assign").reply(200, R"({"data": {"assigned": "4"}})");
    backend.on("POST", "/api/v1/route-plans/p1/optimize").reply(200, R"({"updated": true})");

    EXPECT_THROW(waitForTask(operations.autoAssign(5, u"2026-12-16"_s)), TypeError);
    EXPECT_THROW(waitForTask(operations.optimizeRoutePlan(u"p1"_s)), TypeError);
}

// Covers ids as well as actions, since both become path segments and a bad action could alter the
// path just as a bad id could.
TEST_F(LaravelOperationsApiDispatchTest, AnIdThatIsNoPathSegmentIsRefusedBeforeAnyRequest) {
    struct Case {
        const char* name;
        // Returns void because only the exception matters here, which lets calls with different
        // result types share one table.
        std::function<void(const QString&)> call;
    };
    const Case cases[] = {
        {"runsheetAction id", [&](const QString& id) { waitForTask(operations.runsheetAction(id, u"close"_s)); }},
        {"runsheetAction action", [&](const QString& id) { waitForTask(operations.runsheetAction(u"r1"_s, id)); }},
        {"runsheetReturnItems", [&](const QString& id) { waitForTask(operations.runsheetReturnItems(id)); }},
        {"markReturnItem", [&](const QString& id) { waitForTask(operations.markReturnItem(id, Json::object())); }},
        {"manifest", [&](const QString& id) { waitForTask(operations.manifest(id)); }},
        {"manifestAction action",
         [&](const QString& id) { waitForTask(operations.manifestAction(u"m1"_s, id, Json::object())); }},
        {"optimizeRoutePlan", [&](const QString& id) { waitForTask(operations.optimizeRoutePlan(id)); }},
        {"shipmentAssignCourier",
         [&](const QString& id) { waitForTask(operations.shipmentAssignCourier(id, u"c1"_s, std::nullopt)); }},
        {"shipmentUnassignCourier", [&](const QString& id) { waitForTask(operations.shipmentUnassignCourier(id, std::nullopt)); }},
        {"assignHubManager", [&](const QString& id) { waitForTask(operations.assignHubManager(id, Json::object())); }},
        {"moveProfile", [&](const QString& id) { waitForTask(operations.moveProfile(id, Json::object())); }},
    };
    for (const auto& c : cases) {
        // Each of the eleven calls is tried with an empty segment, a "." and a "..", because URL
        // handling drops or resolves such segments and the request would end up at another path.
        for (const QString& id : {QString(), u"."_s, u".."_s}) {
            // The label includes the id in quotes, so that a failure with the empty id can still
            // be recognised in the output.
            SCOPED_TRACE(std::string(c.name) + " with \"" + id.toStdString() + "\"");
            EXPECT_THROW(c.call(id), InvalidPathSegment);
        }
    }
    // Checked once, after all 33 calls: an exception alone would not prove that it came before the
    // request was sent.
    EXPECT_TRUE(backend.requests().isEmpty());
}
