/*
 * Checks the courier API in two ways: a table that pairs each call with its exact request and
 * shaped result, and a separate test for splitting a long list of ids over several requests. The
 * table covers what happens to optional readings, null filters, rows that are not objects, and
 * answers with or without a "data" part. The splitting test uses a live fake backend, because it
 * must count the requests, measure their addresses and put the ids back together.
 */
#include "core/network/laravel/apis/api_request_table.h"
#include "core/network/laravel/apis/laravel_courier_api.h"

#include "core/network/laravel/laravel_tarvo_backend.h"
#include "core/network/laravel/tokens/in_memory_token_store.h"
#include "framework/async/wait_for_task.h"
#include "support/fake_backend.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace laravel_courier_api_test {
// Makes a new API object for each call. The temporary lasts until the end of the expression that
// uses it.
LaravelCourierApi api(LaravelTarvoBackend& backend) { return LaravelCourierApi(backend); }

// The plain string between two objects tests the row filter, and "last_page" stands beside the
// rows to show that it does not reach the result.
const char* const kRowsAnswer = R"({"data": [{"id": "c1", "name": "سالم"}, "not a row", {"id": "c2"}], "last_page": 4})";
// What is left of that answer: the two objects in their old order, with the name's non-Latin
// letters intact.
const char* const kRows = R"([{"id": "c1", "name": "سالم"}, {"id": "c2"}])";

TEST(LaravelCourierApi, EachMethodSendsItsRequestAndShapesTheAnswer) {
    // In publishLocation the heading argument comes before the speed, but the body has them the
    // other way round: 270.0 goes to "heading_degrees" and 3.25 to "speed_mps". The summary cases
    // show two treatments of one answer: opsSummary puts the list back under "data" with the stray
    // "x" and without "meta", while opsSummaryRows returns only the object rows. Without a "data"
    // part, opsSummary and staffCustody give {}.
    expectApiRequests({
        {.name = "publishLocation with every reading, in body order",
         .call = [](auto& b) { return resultJson(api(b).publishLocation(30.0444, 31.2357, 12.5, 270.0, 3.25)); },
         .method = "POST", .rawPath = "/api/v1/courier/location",
         .body = R"({"latitude": 30.0444, "longitude": 31.2357, "accuracy_meters": 12.5, "speed_mps": 3.25, )"
                 R"("heading_degrees": 270.0})",
         .answer = R"({"data": {"stored": true}})", .result = "null"},
        {.name = "publishLocation with the coordinates alone",
         .call = [](auto& b) {
             // Empty optionals leave their keys out altogether instead of sending null, so only
             // the two coordinates remain.
             return resultJson(api(b).publishLocation(-1.5, 2.0, std::nullopt, std::nullopt, std::nullopt));
         },
         .method = "POST", .rawPath = "/api/v1/courier/location", .body = R"({"latitude": -1.5, "longitude": 2.0})",
         .answer = "{}", .result = "null"},
        {.name = "publishLocation with a heading alone",
         .call = [](auto& b) { return resultJson(api(b).publishLocation(1.0, 2.0, std::nullopt, 90.5, std::nullopt)); },
         .method = "POST", .rawPath = "/api/v1/courier/location",
         .body = R"({"latitude": 1.0, "longitude": 2.0, "heading_degrees": 90.5})", .answer = "{}", .result = "null"},
        {.name = "markOffline sends an empty object", .call = [](auto& b) { return resultJson(api(b).markOffline()); },
         .method = "POST", .rawPath = "/api/v1/courier/offline", .body = "{}",
         .answer = R"({"data": {"online": false}})", .result = "null"},
        {.name = "locations with filters, nulls left out",
         .call = [](auto& b) {
             // The null branch disappears from the query, true and 120 are written as text, and
             // the remaining filters keep the order in which they were given.
             return resultJson(api(b).locations(Json{{"company_id", "co7"}, {"branch", nullptr}, {"active", true}, {"limit", 120}}));
         },
         .method = "GET", .rawPath = "/api/v1/couriers/locations", .rawQuery = "company_id=co7&active=true&limit=120",
         .answer = kRowsAnswer, .result = kRows},
        {.name = "locations without filters", .call = [](auto& b) { return resultJson(api(b).locations()); },
         .method = "GET", .rawPath = "/api/v1/couriers/locations", .answer = R"({"data": {"rows": []}})",
         .result = "[]"},
        {.name = "directory of one company", .call = [](auto& b) { return resultJson(api(b).directory(u"co7"_s)); },
         .method = "GET", .rawPath = "/api/v1/couriers", .rawQuery = "company_id=co7", .answer = kRowsAnswer,
         .result = kRows},
        {.name = "directory of every company, bare list answer",
         .call = [](auto& b) { return resultJson(api(b).directory()); }, .method = "GET", .rawPath = "/api/v1/couriers",
         .answer = R"([{"id": "c9"}, 4])", .result = R"([{"id": "c9"}])"},
        {.name = "fieldToday", .call = [](auto& b) { return resultJson(api(b).fieldToday()); }, .method = "GET",
         .rawPath = "/api/v1/couriers/field-today", .answer = kRowsAnswer, .result = kRows},
        {.name = "opsSummary wraps listed rows under data",
         .call = [](auto& b) { return resultJson(api(b).opsSummary({"c1", "c2"})); }, .method = "GET",
         .rawPath = "/api/v1/couriers/ops-summary", .rawQuery = "courier_ids=c1%2Cc2",
         .answer = R"({"data": [{"courier_id": "c1"}, "x"], "meta": 1})",
         .result = R"({"data": [{"courier_id": "c1"}, "x"]})"},
        {.name = "opsSummary of an object answer",
         .call = [](auto& b) { return resultJson(api(b).opsSummary({"c1"})); }, .method = "GET",
         .rawPath = "/api/v1/couriers/ops-summary", .rawQuery = "courier_ids=c1",
         .answer = R"({"data": {"c1": {"open": 3}}})", .result = R"({"c1": {"open": 3}})"},
        {.name = "opsSummary of no courier sends an empty list of ids",
         .call = [](auto& b) { return resultJson(api(b).opsSummary({})); }, .method = "GET",
         .rawPath = "/api/v1/couriers/ops-summary", .rawQuery = "courier_ids=", .answer = R"({"rows": []})",
         .result = "{}"},
        {.name = "opsSummaryRows", .call = [](auto& b) { return resultJson(api(b).opsSummaryRows({"c1", "c2"})); },
         .method = "GET", .rawPath = "/api/v1/couriers/ops-summary", .rawQuery = "courier_ids=c1%2Cc2",
         .answer = R"({"data": [{"courier_id": "c1"}, "x"], "meta": 1})", .result = R"([{"courier_id": "c1"}])"},
        {.name = "staffCustody",
         .call = [](auto& b) { return resultJson(api(b).staffCustody(Json{{"courier_id", "c1"}, {"min", 2.5}})); },
         .method = "GET", .rawPath = "/api/v1/couriers/custody", .rawQuery = "courier_id=c1&min=2.5",
         .answer = R"({"data": {"total": 1500}, "ok": true})", .result = R"({"total": 1500})"},
        {.name = "staffCustody of an answer without a data object",
         .call = [](auto& b) { return resultJson(api(b).staffCustody()); }, .method = "GET",
         .rawPath = "/api/v1/couriers/custody", .answer = R"({"total": 1500})", .result = "{}"},
    });
}

// Ids travel in the query string, so a long list would make an address too long for one request.
// The test checks that the split keeps each address under the limit and neither loses, repeats nor
// reorders an id.
TEST(LaravelCourierApi, TheSummaryOfManyCouriersGoesInRequestsOfBoundedAddresses) {
    FakeBackend backend;
    // Each request gets this same answer, so the test can count the answers but not match them to
    // the ids.
    backend.on("GET", u"/api/v1/couriers/ops-summary"_s).reply(200, R"({"data": [{"courier_id": "1"}]})");
    LaravelTarvoBackend client(backend.baseUrl(), std::make_shared<InMemoryTokenStore>(u"t"_s));
    QStringList ids;
    // The ids run from 1000000 to 1001499, seven digits each. With a comma escaped to three
    // characters that is about 15,000 characters, far beyond the 2000 allowed below, so one
    // request cannot hold them.
    for (int k = 0; k < 1500; ++k) ids << QString::number(1000000 + k);
    const QList<Json> answers = waitForTask(LaravelCourierApi(client).opsSummaryInChunks(ids, 2000));
    const QList<RecordedRequest> sent = backend.requestsTo("GET", u"/api/v1/couriers/ops-summary"_s);
    // Fatal, because with a single request the rest would say nothing about splitting.
    ASSERT_GT(sent.size(), 1);
    // One answer for each request: the chunks are returned side by side and not merged.
    EXPECT_EQ(answers.size(), sent.size());
    QStringList asked;
    for (const RecordedRequest& request : sent) {
        // The limit applies to the whole address, so the base URL is added to the path and the
        // escaped query.
        EXPECT_LT(backend.baseUrl().size() + request.rawTarget.size(), 2000);
        // Splitting on a plain comma relies on queryValue having undone the escaping. Appending in
        // sending order rebuilds the full list.
        asked += request.queryValue(u"courier_ids"_s).split(u',');
    }
    // The lists are compared element by element, so a gap, a repeat or a swapped chunk would each
    // show.
    EXPECT_EQ(asked, ids);

    // No ids still means one request and one answer, not an empty result without contact to the
    // backend. The length limit is left at its default here.
    EXPECT_EQ(waitForTask(LaravelCourierApi(client).opsSummaryInChunks({})).size(), 1);
    // Reads the last request because the chunked ones are still recorded before it. The parameter
    // is present but empty, as in the table's case without couriers.
    EXPECT_EQ(backend.requests().last().rawQueryString, "courier_ids=");
}

}  // namespace laravel_courier_api_test
