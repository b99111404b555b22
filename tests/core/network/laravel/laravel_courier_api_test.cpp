/*
 * Runs courier API calls through one table: a row holds the call, the HTTP method, path, query and
 * body it must send, the answer played back and the JSON the caller must get. List methods keep
 * only the objects among the rows, staffCustody takes the data object or falls back to an empty
 * one, and calls without a result read as null. The shared expectApiRequests() works through the
 * rows, so covering another call means adding a row.
 */
#include "core/network/laravel/laravel_courier_api.h"

#include "api_request_table.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {
// Builds the API object anew for each call, on the backend the table hands over, so the rows share
// no API object.
LaravelCourierApi api(LaravelTarvoBackend& backend) { return LaravelCourierApi(backend); }

// The text between the two objects must vanish and last_page must not show in the result; the
// Arabic name checks that non-ASCII text comes through unchanged.
const char* const kRowsAnswer = R"({"data": [{"id": "c1", "name": "سالم"}, "not a row", {"id": "c2"}], "last_page": 4})";
const char* const kRows = R"([{"id": "c1", "name": "سالم"}, {"id": "c2"}])";
}  // namespace

TEST(LaravelCourierApi, EachMethodSendsItsRequestAndShapesTheAnswer) {
    // publishLocation takes heading before speed, but the body puts speed first: 270.0 lands in
    // heading_degrees and 3.25 in speed_mps, and absent readings are left out rather than sent as
    // null. For the same list answer opsSummary returns the list under data with the text "x"
    // still in it, while opsSummaryRows returns the objects alone; both drop meta.
    expectApiRequests({
        {"publishLocation with every reading, in body order",
         [](auto& b) { return resultJson(api(b).publishLocation(30.0444, 31.2357, 12.5, 270.0, 3.25)); }, "POST",
         "/api/v1/courier/location", "",
         R"({"latitude": 30.0444, "longitude": 31.2357, "accuracy_meters": 12.5, "speed_mps": 3.25, "heading_degrees": 270.0})",
         R"({"data": {"stored": true}})", "null"},
        {"publishLocation with the coordinates alone",
         [](auto& b) { return resultJson(api(b).publishLocation(-1.5, 2.0, std::nullopt, std::nullopt, std::nullopt)); },
         "POST", "/api/v1/courier/location", "", R"({"latitude": -1.5, "longitude": 2.0})", "{}", "null"},
        {"publishLocation with a heading alone",
         [](auto& b) { return resultJson(api(b).publishLocation(1.0, 2.0, std::nullopt, 90.5, std::nullopt)); }, "POST",
         "/api/v1/courier/location", "", R"({"latitude": 1.0, "longitude": 2.0, "heading_degrees": 90.5})", "{}", "null"},
        {"markOffline sends an empty object", [](auto& b) { return resultJson(api(b).markOffline()); }, "POST",
         "/api/v1/courier/offline", "", "{}", R"({"data": {"online": false}})", "null"},
        {"locations with filters, nulls left out",
         [](auto& b) {
             // The null branch disappears from the query, while true is written as a word and 120
             // as digits, in the order the filters are given.
             return resultJson(api(b).locations(Json{{"company_id", "co7"}, {"branch", nullptr}, {"active", true}, {"limit", 120}}));
         },
         "GET", "/api/v1/couriers/locations", "company_id=co7&active=true&limit=120", "", kRowsAnswer, kRows},
        {"locations without filters", [](auto& b) { return resultJson(api(b).locations()); }, "GET",
         "/api/v1/couriers/locations", "", "", R"({"data": {"rows": []}})", "[]"},
        {"directory of one company", [](auto& b) { return resultJson(api(b).directory(u"co7"_s)); }, "GET",
         "/api/v1/couriers", "company_id=co7", "", kRowsAnswer, kRows},
        {"directory of every company, bare list answer", [](auto& b) { return resultJson(api(b).directory()); }, "GET",
         "/api/v1/couriers", "", "", R"([{"id": "c9"}, 4])", R"([{"id": "c9"}])"},
        {"fieldToday", [](auto& b) { return resultJson(api(b).fieldToday()); }, "GET", "/api/v1/couriers/field-today",
         "", "", kRowsAnswer, kRows},
        {"opsSummary wraps listed rows under data",
         [](auto& b) { return resultJson(api(b).opsSummary({"c1", "c2"})); }, "GET", "/api/v1/couriers/ops-summary",
         "courier_ids=c1%2Cc2", "", R"({"data": [{"courier_id": "c1"}, "x"], "meta": 1})",
         R"({"data": [{"courier_id": "c1"}, "x"]})"},
        {"opsSummary of an object answer", [](auto& b) { return resultJson(api(b).opsSummary({"c1"})); }, "GET",
         "/api/v1/couriers/ops-summary", "courier_ids=c1", "", R"({"data": {"c1": {"open": 3}}})",
         R"({"c1": {"open": 3}})"},
        {"opsSummary of no courier sends an empty list of ids", [](auto& b) { return resultJson(api(b).opsSummary({})); },
         "GET", "/api/v1/couriers/ops-summary", "courier_ids=", "", R"({"rows": []})", "{}"},
        {"opsSummaryRows", [](auto& b) { return resultJson(api(b).opsSummaryRows({"c1", "c2"})); }, "GET",
         "/api/v1/couriers/ops-summary", "courier_ids=c1%2Cc2", "", R"({"data": [{"courier_id": "c1"}, "x"], "meta": 1})",
         R"([{"courier_id": "c1"}])"},
        {"staffCustody", [](auto& b) { return resultJson(api(b).staffCustody(Json{{"courier_id", "c1"}, {"min", 2.5}})); },
         "GET", "/api/v1/couriers/custody", "courier_id=c1&min=2.5", "", R"({"data": {"total": 1500}, "ok": true})",
         R"({"total": 1500})"},
        {"staffCustody of an answer without a data object", [](auto& b) { return resultJson(api(b).staffCustody()); },
         "GET", "/api/v1/couriers/custody", "", "", R"({"total": 1500})", "{}"},
    });
}
