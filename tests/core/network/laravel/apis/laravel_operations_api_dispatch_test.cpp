/*
 * Checks the operations API against a fake backend: which request each method sends and how it
 * reads the answer. One large table covers the methods in their ordinary use, grouped by subject,
 * with shared answer texts paired with the results expected from them. The tests after it deal
 * with what one request cannot show, chiefly allProfiles, which walks numbered pages, joins their
 * rows and stops at the last page, at a limit or at a failure. The rest cover the flattening of
 * profile rows, counts of the wrong type, and ids that must be refused before anything is sent.
 */
#include "core/network/laravel/apis/api_request_table.h"
#include "core/network/laravel/apis/laravel_operations_api.h"
#include "core/network/laravel/laravel_backend_fixture.h"
#include "core/network/laravel/laravel_path.h"
#include "core/utils/type_error.h"
#include "support/json_assertions.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tarvo;

namespace laravel_operations_api_dispatch_test {
// Called inside each table row, because the backend is supplied by the table runner and is not
// known when the row is written.
LaravelOperationsApi api(LaravelTarvoBackend& backend) { return LaravelOperationsApi(backend); }

// Pairs with kObject below: a method that unwraps the answer returns the object under data and
// loses the message beside it.
const char* const kObjectAnswer = R"({"data": {"id": "r1", "status": "open"}, "message": "ok"})";
const char* const kObject = R"({"id": "r1", "status": "open"})";
// Pairs with kRows: the string and the number 5 are no objects and are dropped, leaving a1 and a2
// in order. The total of 2 plays no part in that.
const char* const kRowsAnswer = R"({"data": [{"id": "a1"}, "not a row", 5, {"id": "a2"}], "total": 2})";
const char* const kRows = R"([{"id": "a1"}, {"id": "a2"}])";
// The adjacent literals join into one JSON text. Its rows cover a nested profile with an id of its
// own, an entry that is no object, and a profile that is null.
const char* const kProfilesAnswer =
    R"({"data": [{"id": 7, "role": "courier", "profile": {"id": 3, "full_name": "سارة"}}, "x",)"
    R"( {"id": 8, "profile": null}], "last_page": 1})";
// What flattening makes of kProfilesAnswer. full_name is copied from the nested profile up to the
// row, but the id stays 7 and does not become the profile's 3. The nested profile itself is kept,
// "x" is dropped, and the row with a null profile is unchanged.
const char* const kProfileRows =
    R"([{"id": 7, "role": "courier", "profile": {"id": 3, "full_name": "سارة"}, "full_name": "سارة"},)"
    R"( {"id": 8, "profile": null}])";

// Builds one page of a paged answer. Both arguments are pasted in as JSON, so the caller decides
// the type of last_page: 80 gives a number, while "3" with its own quotes gives a text. The two
// values are filled in by a single arg call, which keeps a percent sign in the rows from being
// taken for a placeholder.
QByteArray pageOf(const char* rows, const char* lastPage) {
    return uR"({"data": %1, "last_page": %2})"_s.arg(QString::fromUtf8(rows), QString::fromUtf8(lastPage)).toUtf8();
}

class LaravelOperationsApiDispatchTest : public LaravelBackendTest {
protected:
    // Built from the base fixture's client, which exists by the time this member is set up. The
    // tests that need several replies, or a look at the recorded requests, use this object.
    LaravelOperationsApi operations{client};
};

// Methods that return an object take the one under data and otherwise give back the whole answer,
// as flow does with {"inbound": 2} and manifestReconciliation with a list under data. Methods that
// return rows keep only objects and give an empty list if data is an object without a list in it,
// as hubParity shows. The page methods return the answer untouched, because their callers need
// last_page. markReturnItem gives null.
TEST(LaravelOperationsApiDispatch, EachMethodSendsItsRequestAndShapesTheAnswer) {
    // Queries and paths are compared in their encoded form, so the order of the parameters
    // matters. dispatchTargets and hubs ask for per_page=100 by themselves. dispatchTargets
    // appears twice because its rows may lie directly under data or one level deeper, in a page
    // object that has its own data.
    expectApiRequests({
        // Overviews and shipment lists.
        {.name = "today", .call = [](auto& b) { return resultJson(api(b).today()); }, .method = "GET",
         .rawPath = "/api/v1/operations/today", .answer = R"({"data": {"created": 4}})", .result = R"({"created": 4})"},
        {.name = "flow of an answer without data gives the whole answer",
         .call = [](auto& b) { return resultJson(api(b).flow()); }, .method = "GET",
         .rawPath = "/api/v1/operations/flow", .answer = R"({"inbound": 2})", .result = R"({"inbound": 2})"},
        {.name = "control passes the filters, leaving out nulls",
         .call = [](auto& b) {
             // The null zone leaves no trace in the query, while true is written as a word. The
             // two Arabic letters are sent as their UTF-8 bytes, two for each letter: %D8%AD and
             // %D9%8A. Since the answer has a list under data, the result is the whole answer,
             // total included.
             return resultJson(api(b).control(Json{{"branch_id", 120}, {"late", true}, {"zone", nullptr}, {"q", "حي"}}));
         },
         .method = "GET", .rawPath = "/api/v1/operations/control", .rawQuery = "branch_id=120&late=true&q=%D8%AD%D9%8A",
         .answer = R"({"data": [1, 2], "total": 2})", .result = R"({"data": [1, 2], "total": 2})"},
        {.name = "dispatch", .call = [](auto& b) { return resultJson(api(b).dispatch()); }, .method = "GET",
         .rawPath = "/api/v1/operations/dispatch", .answer = R"({"data": {"ready": 9}})", .result = R"({"ready": 9})"},
        {.name = "shipmentsPageLike sends list filters as indexed keys and answers the raw page",
         .call = [](auto& b) {
             // A list filter turns into one parameter per entry, with its index in encoded
             // brackets: statuses[0] is sent as statuses%5B0%5D. An empty list has no entries and
             // so sends nothing, just like the null x. The answer stays a raw page, so last_page
             // is still there for the caller.
             return resultJson(api(b).shipmentsPageLike(
                 Json{{"statuses", {"created", "in_warehouse"}}, {"tags", Json::array()}, {"page", 2}, {"x", nullptr}}));
         },
         .method = "GET", .rawPath = "/api/v1/shipments",
         .rawQuery = "statuses%5B0%5D=created&statuses%5B1%5D=in_warehouse&page=2",
         .answer = R"({"data": [{"id": "s1"}], "last_page": 3})",
         .result = R"({"data": [{"id": "s1"}], "last_page": 3})"},

        // Runsheets.
        {.name = "runsheets",
         .call = [](auto& b) { return resultJson(api(b).runsheets(Json{{"status", "open"}, {"per_page", 20}})); },
         .method = "GET", .rawPath = "/api/v1/runsheets", .rawQuery = "status=open&per_page=20",
         .answer = kObjectAnswer, .result = kObject},
        {.name = "runsheets without filters", .call = [](auto& b) { return resultJson(api(b).runsheets(nullptr)); },
         .method = "GET", .rawPath = "/api/v1/runsheets", .answer = R"({"data": [], "total": 0})",
         .result = R"({"data": [], "total": 0})"},
        {.name = "runsheet puts the id in one path segment",
         .call = [](auto& b) { return resultJson(api(b).runsheet(u"r/1?x"_s)); }, .method = "GET",
         .rawPath = "/api/v1/runsheets/r%2F1%3Fx", .answer = kObjectAnswer, .result = kObject},
        {.name = "createRunsheet",
         .call = [](auto& b) { return resultJson(api(b).createRunsheet(Json{{"courier_id", "c1"}, {"ids", {1, 2}}})); },
         .method = "POST", .rawPath = "/api/v1/runsheets", .body = R"({"courier_id": "c1", "ids": [1, 2]})",
         .answer = kObjectAnswer, .result = kObject},
        {.name = "runsheetAction activate without a body sends an empty object",
         .call = [](auto& b) { return resultJson(api(b).runsheetAction(u"r1"_s, u"activate"_s)); }, .method = "POST",
         .rawPath = "/api/v1/runsheets/r1/activate", .body = "{}", .answer = kObjectAnswer, .result = kObject},
        {.name = "runsheetAction cancel with its body",
         .call = [](auto& b) {
             // The action name is the last path segment and the body is sent as given. The
             // activate row above omits the body, and an empty object is sent in its place. This
             // answer has no data, so all of it is returned.
             return resultJson(api(b).runsheetAction(u"r1"_s, u"cancel"_s,
                                                     Json{{"reason", "weather"}, {"notes", "storm"}}));
         },
         .method = "POST", .rawPath = "/api/v1/runsheets/r1/cancel",
         .body = R"({"reason": "weather", "notes": "storm"})", .answer = R"({"closed": true})",
         .result = R"({"closed": true})"},
        {.name = "runsheetReturnItems", .call = [](auto& b) { return resultJson(api(b).runsheetReturnItems(u"r1"_s)); },
         .method = "GET", .rawPath = "/api/v1/runsheets/r1/return-items", .answer = kRowsAnswer, .result = kRows},
        {.name = "markReturnItem drops the answer",
         .call = [](auto& b) { return resultJson(api(b).markReturnItem(u"i9"_s, Json{{"state", "received"}})); },
         .method = "POST", .rawPath = "/api/v1/runsheet-return-items/i9/mark", .body = R"({"state": "received"})",
         .answer = kObjectAnswer, .result = "null"},

        // Manifests and dispatch targets.
        {.name = "manifests", .call = [](auto& b) { return resultJson(api(b).manifests(Json{{"hub_id", "h1"}})); },
         .method = "GET", .rawPath = "/api/v1/manifests", .rawQuery = "hub_id=h1", .answer = kObjectAnswer,
         .result = kObject},
        {.name = "manifest", .call = [](auto& b) { return resultJson(api(b).manifest(u"m1"_s)); }, .method = "GET",
         .rawPath = "/api/v1/manifests/m1", .answer = kObjectAnswer, .result = kObject},
        {.name = "createManifest",
         .call = [](auto& b) { return resultJson(api(b).createManifest(Json{{"target_id", 4}})); }, .method = "POST",
         .rawPath = "/api/v1/manifests", .body = R"({"target_id": 4})", .answer = kObjectAnswer, .result = kObject},
        {.name = "manifestAction",
         .call = [](auto& b) {
             // Here the ids are a list with a single number, and the body must show [5], not a
             // bare 5.
             return resultJson(api(b).manifestAction(u"m1"_s, u"receive"_s, Json{{"ids", {5}}}));
         },
         .method = "POST", .rawPath = "/api/v1/manifests/m1/receive", .body = R"({"ids": [5]})",
         .answer = kObjectAnswer, .result = kObject},
        {.name = "manifestReconciliation of an answer whose data is a list gives the whole answer",
         .call = [](auto& b) { return resultJson(api(b).manifestReconciliation(u"m1"_s)); }, .method = "GET",
         .rawPath = "/api/v1/manifests/m1/reconciliation", .answer = R"({"data": [{"id": 1}], "missing": 1})",
         .result = R"({"data": [{"id": 1}], "missing": 1})"},
        {.name = "updateManifestExternal",
         .call = [](auto& b) {
             // Only the given field goes into the body; the manifest id is carried by the path
             // alone.
             return resultJson(api(b).updateManifestExternal(u"m1"_s, Json{{"external_ref", "X-9"}}));
         },
         .method = "PATCH", .rawPath = "/api/v1/manifests/m1/external", .body = R"({"external_ref": "X-9"})",
         .answer = kObjectAnswer, .result = kObject},
        {.name = "dispatchTargets of a list under data",
         .call = [](auto& b) { return resultJson(api(b).dispatchTargets()); }, .method = "GET",
         .rawPath = "/api/v1/dispatch-targets", .rawQuery = "per_page=100", .answer = kRowsAnswer, .result = kRows},
        {.name = "dispatchTargets of a page object holding the list",
         .call = [](auto& b) { return resultJson(api(b).dispatchTargets()); }, .method = "GET",
         .rawPath = "/api/v1/dispatch-targets", .rawQuery = "per_page=100",
         .answer = R"({"data": {"data": [{"id": "a1"}, 7, {"id": "a2"}], "last_page": 1}})", .result = kRows},
        {.name = "upsertDispatchTarget",
         .call = [](auto& b) { return resultJson(api(b).upsertDispatchTarget(Json{{"name", "Aramex"}})); },
         .method = "POST", .rawPath = "/api/v1/dispatch-targets", .body = R"({"name": "Aramex"})",
         .answer = kObjectAnswer, .result = kObject},

        // Assignment and routes.
        {.name = "autoAssign with a zone truncates the count",
         .call = [](auto& b) { return resultJson(api(b).autoAssign(40, u"2026-12-16"_s, Json("z7"))); },
         .method = "POST", .rawPath = "/api/v1/dispatch/auto-assign",
         .body = R"({"zone_id": "z7", "limit": 40, "route_date": "2026-12-16"})",
         .answer = R"({"data": {"assigned": 3.9}})", .result = "3"},
        {.name = "autoAssign without a zone",
         .call = [](auto& b) { return resultJson(api(b).autoAssign(10, u"2026-12-16"_s)); }, .method = "POST",
         .rawPath = "/api/v1/dispatch/auto-assign", .body = R"({"limit": 10, "route_date": "2026-12-16"})",
         .answer = R"({"assigned": 2})", .result = "2"},
        {.name = "routePlans", .call = [](auto& b) { return resultJson(api(b).routePlans()); }, .method = "GET",
         .rawPath = "/api/v1/route-plans", .answer = R"([{"id": "a1"}, {"id": "a2"}])", .result = kRows},
        {.name = "optimizeRoutePlan sends an empty object; an absent count is 0",
         .call = [](auto& b) { return resultJson(api(b).optimizeRoutePlan(u"p1"_s)); }, .method = "POST",
         .rawPath = "/api/v1/route-plans/p1/optimize", .body = "{}", .answer = R"({"data": {"ok": true}})",
         .result = "0"},
        {.name = "shipmentAssignCourier with a reason",
         .call = [](auto& b) {
             // The shipment id belongs to the path and the courier id to the body, so swapping the
             // two arguments would show up in both places.
             return resultJson(api(b).shipmentAssignCourier(u"s1"_s, u"c1"_s, u"late"_s));
         },
         .method = "POST", .rawPath = "/api/v1/shipments/s1/assign-courier",
         .body = R"({"courier_id": "c1", "reason": "late"})", .answer = kObjectAnswer, .result = kObject},
        {.name = "shipmentAssignCourier with an empty reason",
         .call = [](auto& b) {
             // An empty reason counts as no reason: the field is left out, not sent as an empty
             // text. shipmentUnassignCourier follows the same rule, and with no reason its body
             // shrinks to an empty object.
             return resultJson(api(b).shipmentAssignCourier(u"s1"_s, u"c1"_s, QString()));
         },
         .method = "POST", .rawPath = "/api/v1/shipments/s1/assign-courier", .body = R"({"courier_id": "c1"})",
         .answer = kObjectAnswer, .result = kObject},
        {.name = "shipmentUnassignCourier with a reason sends only the reason",
         .call = [](auto& b) { return resultJson(api(b).shipmentUnassignCourier(u"s1"_s, u"sick"_s)); },
         .method = "POST", .rawPath = "/api/v1/shipments/s1/unassign-courier", .body = R"({"reason": "sick"})",
         .answer = kObjectAnswer, .result = kObject},
        {.name = "shipmentUnassignCourier with an empty reason sends an empty object",
         .call = [](auto& b) { return resultJson(api(b).shipmentUnassignCourier(u"s1"_s, QString())); },
         .method = "POST", .rawPath = "/api/v1/shipments/s1/unassign-courier", .body = "{}", .answer = kObjectAnswer,
         .result = kObject},
        {.name = "shipmentUnassignCourier without a reason sends an empty object",
         .call = [](auto& b) { return resultJson(api(b).shipmentUnassignCourier(u"s1"_s, std::nullopt)); },
         .method = "POST", .rawPath = "/api/v1/shipments/s1/unassign-courier", .body = "{}", .answer = kObjectAnswer,
         .result = kObject},

        // Hubs.
        {.name = "hubs", .call = [](auto& b) { return resultJson(api(b).hubs()); }, .method = "GET",
         .rawPath = "/api/v1/hubs", .rawQuery = "per_page=100", .answer = kRowsAnswer, .result = kRows},
        {.name = "createHub", .call = [](auto& b) { return resultJson(api(b).createHub(Json{{"name", "Giza"}})); },
         .method = "POST", .rawPath = "/api/v1/hubs", .body = R"({"name": "Giza"})", .answer = kObjectAnswer,
         .result = kObject},
        {.name = "hubParity of an answer whose data is no list",
         .call = [](auto& b) { return resultJson(api(b).hubParity()); }, .method = "GET",
         .rawPath = "/api/v1/hubs/parity", .answer = R"({"data": {"id": "a1"}})", .result = "[]"},
        {.name = "assignHubManager",
         .call = [](auto& b) { return resultJson(api(b).assignHubManager(u"h1"_s, Json{{"profile_id", "p1"}})); },
         .method = "POST", .rawPath = "/api/v1/hubs/h1/manager", .body = R"({"profile_id": "p1"})",
         .answer = kObjectAnswer, .result = kObject},

        // Branch staff and profiles.
        {.name = "memberships", .call = [](auto& b) { return resultJson(api(b).memberships(Json{{"branch_id", 3}})); },
         .method = "GET", .rawPath = "/api/v1/branch-memberships", .rawQuery = "branch_id=3", .answer = kRowsAnswer,
         .result = kRows},
        {.name = "membershipPage answers the raw page",
         .call = [](auto& b) { return resultJson(api(b).membershipPage(Json{{"page", 2}})); }, .method = "GET",
         .rawPath = "/api/v1/branch-memberships", .rawQuery = "page=2",
         .answer = R"({"data": [{"id": 1}], "last_page": 2})", .result = R"({"data": [{"id": 1}], "last_page": 2})"},
        {.name = "profilePage answers the raw page",
         .call = [](auto& b) { return resultJson(api(b).profilePage(Json{{"role", "courier"}})); }, .method = "GET",
         .rawPath = "/api/v1/profiles", .rawQuery = "role=courier", .answer = kProfilesAnswer,
         .result = kProfilesAnswer},
        {.name = "profiles flattens the rows",
         .call = [](auto& b) { return resultJson(api(b).profiles(Json{{"role", "courier"}})); }, .method = "GET",
         .rawPath = "/api/v1/profiles", .rawQuery = "role=courier", .answer = kProfilesAnswer, .result = kProfileRows},
        {.name = "allProfiles of an answer without last_page reads one page",
         .call = [](auto& b) { return resultJson(api(b).allProfiles(nullptr)); }, .method = "GET",
         .rawPath = "/api/v1/profiles", .rawQuery = "per_page=200&page=1", .answer = R"({"data": [{"id": 1}]})",
         .result = R"([{"id": 1}])"},
        {.name = "branchTelemetry", .call = [](auto& b) { return resultJson(api(b).branchTelemetry()); },
         .method = "GET", .rawPath = "/api/v1/admin/branch-telemetry", .answer = kRowsAnswer, .result = kRows},
        {.name = "staffScopeReport", .call = [](auto& b) { return resultJson(api(b).staffScopeReport()); },
         .method = "GET", .rawPath = "/api/v1/staff-scope-report", .answer = kObjectAnswer, .result = kObject},
        {.name = "classifyScope",
         .call = [](auto& b) { return resultJson(api(b).classifyScope(u"p1"_s, Json{{"scope", "hub"}})); },
         .method = "POST", .rawPath = "/api/v1/staff/p1/scope", .body = R"({"scope": "hub"})", .answer = kObjectAnswer,
         .result = kObject},
        {.name = "helpProfile",
         .call = [](auto& b) { return resultJson(api(b).helpProfile(u"p1"_s, Json{{"branch_id", 4}})); },
         .method = "POST", .rawPath = "/api/v1/staff/p1/help", .body = R"({"branch_id": 4})", .answer = kObjectAnswer,
         .result = kObject},
        {.name = "moveProfile",
         .call = [](auto& b) { return resultJson(api(b).moveProfile(u"p 1"_s, Json{{"branch_id", 5}})); },
         .method = "POST", .rawPath = "/api/v1/staff/p%201/move", .body = R"({"branch_id": 5})",
         .answer = kObjectAnswer, .result = kObject},
    });
}

// profileRows is called here on its own, without a backend. It is the step that separates the
// profiles method from profilePage, which returns the same answer unflattened.
TEST(LaravelOperationsApiDispatch, ProfileRowsFlattenTheRowsOfAPage) {
    struct Case {
        const char* name;
        const char* page;
        const char* rows;
    };
    // The nested profile wins over the row for every shared field except id. With name "old" in
    // the row and "new" in the profile, the row ends up with "new". Anything that is not an object
    // with a list under data yields no rows, and that includes a bare list.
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
        // The rows are wrapped into one JSON array first, so that a single comparison covers their
        // content, number and order.
        EXPECT_THAT(jsonArray(LaravelOperationsApi::profileRows(Json::parse(c.page))), JsonIs(c.rows));
    }
}

// Walks three pages and checks both directions: the joined rows that come back and the exact
// queries that were sent.
TEST_F(LaravelOperationsApiDispatchTest, AllProfilesReadsEveryPageWithTheFiltersAndItsOwnPaging) {
    // One reply per page, used in this order. last_page is given as the text "3" and must still be
    // understood as a number, or the walk would end too early. The first page also holds an entry
    // that is no object and a nested profile, so dropping and flattening are checked across pages.
    backend.on("GET", "/api/v1/profiles")
        .reply(200, pageOf(R"([{"id": 1, "profile": {"id": 10, "full_name": "منى"}}, "x"])", R"("3")"))
        .reply(200, pageOf(R"([{"id": 2}])", R"("3")"))
        .reply(200, pageOf(R"([{"id": 3}])", R"("3")"));

    // The caller's page 9 and per_page 5 must not take effect: allProfiles does its own paging,
    // and a caller's page would skip rows. The other filters have to go out with each request.
    const auto rows = waitForTask(operations.allProfiles(
        Json{{"role", "courier"}, {"page", 9}, {"branch", nullptr}, {"per_page", 5}, {"active", true}}));

    // Rows appear in page order, and the Arabic name has been copied up from the nested profile.
    EXPECT_THAT(jsonArray(rows), JsonIs(R"([{"id": 1, "profile": {"id": 10, "full_name": "منى"}, "full_name": "منى"},
                                            {"id": 2}, {"id": 3}])"));
    // page and per_page keep the places they had among the caller's filters and only their values
    // change, to the running page number and 200. The null branch is missing from all three. With
    // no filters at all the order is per_page and then page, as the table above shows.
    const QList<QByteArray> sent = {"role=courier&page=1&per_page=200&active=true",
                                    "role=courier&page=2&per_page=200&active=true",
                                    "role=courier&page=3&per_page=200&active=true"};
    // An ASSERT, because the loop below indexes the recorded requests and must not run past a
    // shorter list.
    ASSERT_EQ(backend.requests().size(), sent.size());
    for (qsizetype i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(backend.requests()[i].rawPath, "/api/v1/profiles");
        EXPECT_EQ(backend.requests()[i].rawQueryString, sent[i]);
        // These are plain reads, so they must not carry the header that marks a request as safe to
        // repeat.
        EXPECT_FALSE(backend.requests()[i].headers.contains("Idempotency-Key"));
    }
}

// last_page comes from the backend, so a cap keeps a huge or wrong value from causing an endless
// run of requests. Here the backend claims 80 pages and reading ends after 50, without an error:
// the caller gets the rows read so far.
TEST_F(LaravelOperationsApiDispatchTest, AllProfilesStopsAtFiftyPages) {
    // The single scripted reply serves every request, so each page delivers the same one row.
    backend.on("GET", "/api/v1/profiles").reply(200, pageOf(R"([{"id": 1}])", "80"));

    const auto rows = waitForTask(operations.allProfiles(nullptr));

    // Fifty pages of one row each. Equal rows are kept, since nothing is merged by id.
    EXPECT_EQ(rows.size(), 50);
    ASSERT_EQ(backend.requests().size(), 50);
    // Pages count from 1, so the fiftieth request asks for page 50, and no page is skipped or read
    // twice.
    EXPECT_EQ(backend.requests().last().queryValue("page"), "50");
}

// Unlike the page limit, a failure does not yield a partial list: the row from the first page is
// given up and the caller sees the 503.
TEST_F(LaravelOperationsApiDispatchTest, AFailingPageEndsAllProfilesWithItsFailure) {
    // The first page announces four pages, so more would be requested if the failure did not end
    // the walk.
    backend.on("GET", "/api/v1/profiles")
        .reply(200, pageOf(R"([{"id": 1}])", "4"))
        .reply(503, R"({"message": "down"})");

    const auto failure = failureOf(operations.allProfiles(nullptr));

    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->code(), "http_503");
    EXPECT_EQ(backend.requests().size(), 2);  // nothing after the failure
}

// A missing count is read as 0 and a real one such as 3.9 is cut to 3, as the table shows, but a
// value of another type is an error and is not quietly read as 0.
TEST_F(LaravelOperationsApiDispatchTest, ACountThatIsNoNumberFailsWithATypeError) {
    // The text "4" looks like a number but is not converted. The second answer puts a boolean in
    // updated, the count of optimizeRoutePlan, and has no data around it, so the field is read
    // from the answer itself.
    backend.on("POST", "/api/v1/dispatch/auto-assign").reply(200, R"({"data": {"assigned": "4"}})");
    backend.on("POST", "/api/v1/route-plans/p1/optimize").reply(200, R"({"updated": true})");

    EXPECT_THROW(waitForTask(operations.autoAssign(5, u"2026-12-16"_s)), TypeError);
    EXPECT_THROW(waitForTask(operations.optimizeRoutePlan(u"p1"_s)), TypeError);
}

// Text that goes into a path is checked before the request is made. Action names are covered as
// well as ids, since both become path segments.
TEST_F(LaravelOperationsApiDispatchTest, AnIdThatIsNoPathSegmentIsRefusedBeforeAnyRequest) {
    struct Case {
        const char* name;
        // Returns nothing, so that methods with different result types fit into one table; only
        // the exception matters.
        std::function<void(const QString&)> call;
    };
    // Where a method takes two path values, the other one is valid, so the refusal can only come
    // from the value under test.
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
        // An empty value would leave a gap between two slashes, and the dots would be read as
        // steps within the path; percent-encoding changes none of the three.
        for (const QString& id : {QString(), u"."_s, u".."_s}) {
            // Names both the case and the value, because each case runs three times and the value
            // would otherwise be missing from a failure.
            SCOPED_TRACE(std::string(c.name) + " with \"" + id.toStdString() + "\"");
            EXPECT_THROW(c.call(id), InvalidPathSegment);
        }
    }
    // Looks at all the calls together: 11 cases with three values each, and not one may have
    // reached the backend.
    EXPECT_TRUE(backend.requests().isEmpty());
}

}  // namespace laravel_operations_api_dispatch_test
