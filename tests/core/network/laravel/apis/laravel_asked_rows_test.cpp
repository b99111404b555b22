/*
 * Feeds list readers of five Laravel API classes oversized answers and checks that the surplus
 * rows are dropped. Each table entry ties together the call, the request it must produce, the
 * scripted answer and the expected result, and expectApiRequests takes the whole table at once.
 * The row helpers build answer and expectation from the same numbered ids, so a result that kept
 * the wrong end of the list would differ as clearly as one of the wrong length.
 */
#include "core/network/laravel/apis/api_request_table.h"
#include "core/network/laravel/apis/laravel_fulfillment_api.h"
#include "core/network/laravel/apis/laravel_hr_api.h"
#include "core/network/laravel/apis/laravel_integrations_api.h"
#include "core/network/laravel/apis/laravel_operations_api.h"
#include "core/network/laravel/apis/laravel_shipment_api.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>

using namespace tarvo;

namespace laravel_asked_rows_test {

// Texts the table points into, kept for the whole run.
const char* kept(std::string text) {
    // A deque leaves its existing elements in place when one is added at the end, so pointers
    // returned earlier stay valid. A vector could move its strings while growing and leave the
    // table with dangling pointers.
    static std::deque<std::string> texts;
    return texts.emplace_back(std::move(text)).c_str();
}

// `count` rows {"id": "r0"}, {"id": "r1"}, ... as a JSON list.
std::string rows(int count) {
    // rows(2) gives [{"id": "r0"}, {"id": "r1"}], and rows(0) gives [], since the loop adds
    // nothing between the brackets.
    std::string list = "[";
    for (int n = 0; n < count; ++n) list += (n ? ", " : "") + std::string(R"({"id": "r)") + std::to_string(n) + "\"}";
    return list + "]";
}

// Wraps the rows in the "data" envelope that the readers unwrap. Comparing answerOf(5) with
// rows(2) therefore tests both the unwrapping and the cut.
QByteArray answerOf(int count) { return QByteArray::fromStdString(R"({"data": )" + rows(count) + "}"); }

// Every reader that asks for a page size is answered with more rows than it asked for, and keeps the first
// ones it asked for.
TEST(LaravelAskedRows, AListReaderKeepsNoMoreRowsThanItAskedFor) {
    // The limit comes either from the caller's filters or from the reader itself, as with the 100
    // of hubs. The store deliveries get 101 rows for 100 asked, which catches a cut that is off by
    // one.
    expectApiRequests({
        {.name = "memberships with the filters' per_page",
         .call =
             [](auto& b) {
                 // The page size is text here, yet it has to limit the rows as a number would: of
                 // r0 to r4 only r0 and r1 stay.
                 return resultJson(LaravelOperationsApi(b).memberships(Json{{"per_page", "2"}}));
             },
         .method = "GET",
         .rawPath = "/api/v1/branch-memberships",
         .rawQuery = "per_page=2",
         .answer = answerOf(5),
         .result = kept(rows(2))},
        {.name = "profiles with the filters' limit",
         .call =
             [](auto& b) {
                 // "limit" counts as a page size just as "per_page" does, so three of the five
                 // rows stay.
                 return resultJson(LaravelOperationsApi(b).profiles(Json{{"limit", 3}}));
             },
         .method = "GET",
         .rawPath = "/api/v1/profiles",
         .rawQuery = "limit=3",
         .answer = answerOf(5),
         .result = kept(rows(3))},
        {.name = "profiles without a page size keep every row",
         .call =
             [](auto& b) {
                 // The counter-example: these filters name no page size, so nothing may be cut and
                 // all five rows come back.
                 return resultJson(LaravelOperationsApi(b).profiles(Json{{"role", "courier"}}));
             },
         .method = "GET",
         .rawPath = "/api/v1/profiles",
         .rawQuery = "role=courier",
         .answer = answerOf(5),
         .result = kept(rows(5))},
        {.name = "hubs, 100 a page",
         .call = [](auto& b) { return resultJson(LaravelOperationsApi(b).hubs()); },
         .method = "GET",
         .rawPath = "/api/v1/hubs",
         .rawQuery = "per_page=100",
         .answer = answerOf(1000),
         .result = kept(rows(100))},
        {.name = "employees with the filters' per_page",
         .call =
             [](auto& b) {
                 return resultJson(LaravelHrApi(b).employees(Json{{"per_page", 1}}));
             },
         .method = "GET",
         .rawPath = "/api/v1/hr/employees",
         .rawQuery = "per_page=1",
         .answer = answerOf(4),
         .result = kept(rows(1))},
        {.name = "a shipment's attempts, 20 asked for",
         .call = [](auto& b) { return resultJson(LaravelShipmentApi(b).attempts(u"s1"_s)); },
         .method = "GET",
         .rawPath = "/api/v1/shipments/s1/attempts",
         .rawQuery = "limit=20",
         .answer = answerOf(1000),
         .result = kept(rows(20))},
        {.name = "a store's deliveries, 100 asked for",
         .call = [](auto& b) { return resultJson(LaravelIntegrationsApi(b).storeDeliveries(u"st1"_s)); },
         .method = "GET",
         .rawPath = "/api/v1/integrations/stores/st1/deliveries",
         .rawQuery = "limit=100",
         .answer = answerOf(101),
         .result = kept(rows(100))},
        {.name = "the fulfillment merchants, 200 asked for",
         .call = [](auto& b) { return resultJson(LaravelFulfillmentApi(b).merchants()); },
         .method = "GET",
         .rawPath = "/api/v1/profiles",
         .rawQuery = "role=merchant&is_active=true&per_page=200",
         .answer = answerOf(1000),
         .result = kept(rows(200))},
        {.name = "a tracking look-up reads no row past the 100 asked for",
         .call = [](auto& b) { return resultJson(LaravelShipmentApi(b).byTracking(u"T-100"_s)); },
         .method = "GET",
         .rawPath = "/api/v1/shipments",
         .rawQuery = "q=T-100&per_page=100",
         .answer =
             [] {
                 // The looked-up number sits in the last row on purpose, so the look-up can find
                 // it only by reading too far.
                 std::string list = R"({"data": [)";
                 // The bound is inclusive: 101 rows run from T-0 to T-100, and T-100 is at index
                 // 100, one past the 100 rows asked for. The expected result is therefore null.
                 for (int n = 0; n <= 100; ++n)
                     list += (n ? ", " : "") + std::string(R"({"tracking_number": "T-)") + std::to_string(n) + "\"}";
                 return QByteArray::fromStdString(list + "]}");
             }(),
         .result = "null"},
    });
}

}  // namespace laravel_asked_rows_test
