/*
 * Checks what LaravelShipmentApi sends over HTTP and what it makes of the answers. One large table
 * pairs a call with its expected method, path, query and body, a canned answer and the expected
 * result as JSON text; the resultJson overloads turn hash and set results into sorted JSON so that
 * they can be compared the same way. The fixture tests then cover what a single request cannot
 * show: idempotency keys, rows sent one after another, look-ups split into chunks, failures and
 * refused input. They count requests in the fixture's backend, which the api reaches through the
 * fixture's client.
 */
#include "core/network/laravel/apis/api_request_table.h"
#include "core/network/laravel/apis/laravel_shipment_api.h"
#include "core/network/laravel/laravel_backend_fixture.h"
#include "core/network/laravel/laravel_path.h"
#include "core/utils/type_error.h"
#include "support/json_assertions.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <algorithm>
#include <functional>
#include <stdexcept>

using namespace tarvo;

namespace laravel_shipment_api_test {
using tarvo::resultJson;  // beside the overloads below

// Makes a fresh api object for one table row. The object is a temporary that dies at the end of
// the lambda's return statement, while the task it started is handed on, so a task must not reach
// back into the api object after its first suspension.
LaravelShipmentApi api(LaravelTarvoBackend& backend) { return LaravelShipmentApi(backend); }

// Keys in sorted order, so the expected text does not depend on hashing.
QCoro::Task<Json> resultJson(QCoro::Task<QHash<QString, Json>> task) {
    // The task is a by-value parameter, so it lives in this coroutine's frame until the await has
    // finished.
    const auto states = co_await std::move(task);
    auto ids = states.keys();
    // QString compares by UTF-16 code units, so digits come before letters: the ids "s1" and "7"
    // give "7", "s1", the order the settlementStates row expects.
    std::sort(ids.begin(), ids.end());
    // Starting from an object rather than a null value makes an empty hash come out as {}, which
    // the row with no list in its data relies on.
    auto object = Json::object();
    for (const auto& id : ids) object[id.toStdString()] = states.value(id);
    co_return object;
}

// The set counterpart of the hash overload above: it sorts for the same reason and gives [] for an
// empty set. Both overloads stand in this namespace, where they would hide the tarvo ones without
// the using-declaration at the top.
QCoro::Task<Json> resultJson(QCoro::Task<QSet<QString>> task) {
    auto texts = (co_await std::move(task)).values();
    // For the set of "AWB1" and "77" this gives "77", "AWB1", although the answer in the table
    // lists them the other way round.
    std::sort(texts.begin(), texts.end());
    auto array = Json::array();
    for (const auto& text : texts) array.push_back(text.toStdString());
    co_return array;
}

// The wrapped answer and, below it, the bare shipment that methods which unwrap "data" are
// expected to give. The two must be changed together, since many rows pair them.
const char* const kShipmentAnswer = R"({"data": {"id": "s1", "status": "created"}, "message": "ok"})";
const char* const kShipment = R"({"id": "s1", "status": "created"})";
// Mixes objects with a text and a number to show that entries which are not objects are dropped
// without an error: four entries go in and kRows holds the two objects left.
const char* const kRowsAnswer = R"({"data": [{"id": "a1"}, "not a row", 5, {"id": "a2"}], "total": 2})";
const char* const kRows = R"([{"id": "a1"}, {"id": "a2"}])";
// Built for byTracking. "AWB-10" contains "AWB-1" without being equal to it, "x" is an entry with
// no fields to read, and s2 and s3 both carry "AWB-1", so the expected s2 proves an exact
// comparison in which the first match wins.
const char* const kSearchAnswer =
    R"({"data": [{"id": "s0", "tracking_number": "AWB-10"}, "x", {"id": "s2", "tracking_number": "AWB-1"},)"
    R"( {"id": "s3", "tracking_number": "AWB-1"}], "last_page": 1})";
// Letters in both cases show that the UUID check ignores case. The last group has the full twelve
// digits; a later row uses the same text with eleven.
const char* const kUuid = "3F2504E0-4f89-11D3-9A0C-0305E82C3301";

// Each row is one call against one canned answer. Three answer shapes recur: raw methods give the
// whole answer, unwrapping methods give "data" when it is an object and otherwise the whole
// answer, and list methods keep the rows that are objects.
TEST(LaravelShipmentApi, EachMethodSendsItsRequestAndShapesTheAnswer) {
    expectApiRequests({
        // Lists, look-ups and reports.
        {.name = "fetchPage sends list filters as indexed keys and answers the raw page",
         .call = [](auto& b) {
             // A list becomes one pair per element, statuses[0] and statuses[1], with the brackets
             // percent-encoded as %5B and %5D. The null branch and the empty tags list add no pair
             // at all, and true is sent as a word. The answer stays wrapped so that last_page
             // survives for the caller.
             return resultJson(api(b).fetchPage(
                 Json{{"q", "AWB"}, {"statuses", {"created", "in_warehouse"}}, {"branch", nullptr}, {"tags", Json::array()},
                      {"page", 2}, {"cod", true}}));
         },
         .method = "GET", .rawPath = "/api/v1/shipments",
         .rawQuery = "q=AWB&statuses%5B0%5D=created&statuses%5B1%5D=in_warehouse&page=2&cod=true",
         .answer = R"({"data": [{"id": "a1"}], "last_page": 3})",
         .result = R"({"data": [{"id": "a1"}], "last_page": 3})"},
        {.name = "fetchPage without filters", .call = [](auto& b) { return resultJson(api(b).fetchPage(nullptr)); },
         .method = "GET", .rawPath = "/api/v1/shipments", .answer = R"({"data": []})", .result = R"({"data": []})"},
        {.name = "fetchSummary",
         .call = [](auto& b) {
             // A list of one element is still indexed, giving statuses[0]=delivered. Here "data"
             // is an object and is unwrapped, so the "ok" beside it is lost; the next row shows
             // that a list in "data" is not unwrapped.
             return resultJson(api(b).fetchSummary(Json{{"statuses", {"delivered"}}, {"merchant_id", 7}}));
         },
         .method = "GET", .rawPath = "/api/v1/shipments/summary", .rawQuery = "statuses%5B0%5D=delivered&merchant_id=7",
         .answer = R"({"data": {"total": 5}, "ok": true})", .result = R"({"total": 5})"},
        {.name = "fetchSummary of an answer whose data is a list gives the whole answer",
         .call = [](auto& b) { return resultJson(api(b).fetchSummary(nullptr)); }, .method = "GET",
         .rawPath = "/api/v1/shipments/summary", .answer = R"({"data": [1], "total": 5})",
         .result = R"({"data": [1], "total": 5})"},
        {.name = "byTracking takes the first exact match of the search page",
         .call = [](auto& b) { return resultJson(api(b).byTracking(u"AWB-1"_s)); }, .method = "GET",
         .rawPath = "/api/v1/shipments", .rawQuery = "q=AWB-1&per_page=100", .answer = kSearchAnswer,
         .result = R"({"id": "s2", "tracking_number": "AWB-1"})"},
        {.name = "byTracking of a number found only inside a longer one",
         .call = [](auto& b) { return resultJson(api(b).byTracking(u"AWB-"_s)); }, .method = "GET",
         .rawPath = "/api/v1/shipments", .rawQuery = "q=AWB-&per_page=100", .answer = kSearchAnswer, .result = "null"},
        {.name = "byTracking is case-sensitive",
         .call = [](auto& b) { return resultJson(api(b).byTracking(u"awb-1"_s)); }, .method = "GET",
         .rawPath = "/api/v1/shipments", .rawQuery = "q=awb-1&per_page=100", .answer = kSearchAnswer, .result = "null"},
        {.name = "byId puts the id in one path segment",
         .call = [](auto& b) { return resultJson(api(b).byId(u"s/1?x"_s)); }, .method = "GET",
         .rawPath = "/api/v1/shipments/s%2F1%3Fx", .answer = kShipmentAnswer, .result = kShipment},
        {.name = "merchantDetail", .call = [](auto& b) { return resultJson(api(b).merchantDetail(u"s1"_s)); },
         .method = "GET", .rawPath = "/api/v1/shipments/s1", .rawQuery = "scope=merchant", .answer = kShipmentAnswer,
         .result = kShipment},
        {.name = "timeline with the caller's query, raw answer",
         .call = [](auto& b) {
             // The pairs go out in the order the caller gave them. The answer is not unwrapped,
             // because "next", the cursor for the following page, stands beside "data" and would
             // be lost.
             return resultJson(api(b).timeline(u"s1"_s, QueryParams{{"per_page", "5"}, {"cursor", "c2"}}));
         },
         .method = "GET", .rawPath = "/api/v1/shipments/s1/timeline", .rawQuery = "per_page=5&cursor=c2",
         .answer = R"({"data": [{"at": 1}], "next": "c3"})", .result = R"({"data": [{"at": 1}], "next": "c3"})"},
        {.name = "timeline without a query", .call = [](auto& b) { return resultJson(api(b).timeline(u"s1"_s)); },
         .method = "GET", .rawPath = "/api/v1/shipments/s1/timeline", .answer = R"({"data": []})",
         .result = R"({"data": []})"},
        {.name = "branchState", .call = [](auto& b) { return resultJson(api(b).branchState(u"s1"_s)); },
         .method = "GET", .rawPath = "/api/v1/shipments/s1/branch-state", .answer = kShipmentAnswer,
         .result = kShipment},
        {.name = "custody of an answer without data gives the whole answer",
         .call = [](auto& b) { return resultJson(api(b).custody(u"s1"_s)); }, .method = "GET",
         .rawPath = "/api/v1/shipments/s1/custody", .answer = R"({"holder": "c9"})", .result = R"({"holder": "c9"})"},
        {.name = "attempts always sends limit 20", .call = [](auto& b) { return resultJson(api(b).attempts(u"s1"_s)); },
         .method = "GET", .rawPath = "/api/v1/shipments/s1/attempts", .rawQuery = "limit=20", .answer = kRowsAnswer,
         .result = kRows},
        {.name = "customerLookup",
         .call = [](auto& b) { return resultJson(api(b).customerLookup(u"+201001234567"_s)); }, .method = "GET",
         .rawPath = "/api/v1/shipments/customer-lookup", .rawQuery = "phone=%2B201001234567",
         .answer = R"({"data": {"name": "منى"}})", .result = R"({"name": "منى"})"},
        {.name = "deliveryEstimate", .call = [](auto& b) { return resultJson(api(b).deliveryEstimate(12)); },
         .method = "GET", .rawPath = "/api/v1/shipments/delivery-estimate", .rawQuery = "zone_id=12",
         .answer = R"({"data": {"days": 2}})", .result = R"({"days": 2})"},
        {.name = "quote sends booleans as digits",
         .call = [](auto& b) {
             // Unlike fetchPage and transactionsLike, this call writes true as 1 and false as 0,
             // so the query builders of these methods are not interchangeable. The null note is
             // left out, while false is a real value and is sent.
             return resultJson(api(b).quote(
                 Json{{"zone_id", 3}, {"cod", true}, {"fragile", false}, {"weight", 1.5}, {"note", nullptr}}));
         },
         .method = "GET", .rawPath = "/api/v1/pricing/quote", .rawQuery = "zone_id=3&cod=1&fragile=0&weight=1.5",
         .answer = R"({"data": {"price": 55.5}})", .result = R"({"price": 55.5})"},
        {.name = "fetchDashboard", .call = [](auto& b) { return resultJson(api(b).fetchDashboard()); }, .method = "GET",
         .rawPath = "/api/v1/dashboard", .answer = R"({"data": {"today": 4}})", .result = R"({"today": 4})"},
        {.name = "courierPerformance",
         .call = [](auto& b) {
             // Both arguments are plain text and go out unchanged, the first as start and the
             // second as end, so swapping them would compile. No courier id is passed: the path
             // names "me".
             return resultJson(api(b).courierPerformance(u"2026-12-01"_s, u"2026-12-15"_s));
         },
         .method = "GET", .rawPath = "/api/v1/couriers/me/performance", .rawQuery = "start=2026-12-01&end=2026-12-15",
         .answer = R"({"data": {"rate": 0.9}})", .result = R"({"rate": 0.9})"},
        {.name = "transactionsLike sends booleans as words and answers raw",
         .call = [](auto& b) {
             // Here false goes out as the word, not as 0 as in quote, and the null x adds no pair.
             // The total beside "data" is part of the expected result, hence the raw answer.
             return resultJson(
                 api(b).transactionsLike(Json{{"type", "cod"}, {"settled", false}, {"page", 2}, {"x", nullptr}}));
         },
         .method = "GET", .rawPath = "/api/v1/finance/transactions", .rawQuery = "type=cod&settled=false&page=2",
         .answer = R"({"data": [{"id": 1}], "total": 1})", .result = R"({"data": [{"id": 1}], "total": 1})"},
        {.name = "getDeliveryPolicy", .call = [](auto& b) { return resultJson(api(b).getDeliveryPolicy()); },
         .method = "GET", .rawPath = "/api/v1/settings/delivery-policy",
         .answer = R"({"data": {"otp_required": true}})", .result = R"({"otp_required": true})"},
        {.name = "awbPrintLogs without a tracking number",
         .call = [](auto& b) { return resultJson(api(b).awbPrintLogs(std::nullopt)); }, .method = "GET",
         .rawPath = "/api/v1/awb-print-logs", .rawQuery = "limit=80", .answer = kRowsAnswer, .result = kRows},
        {.name = "awbPrintLogs of one tracking number",
         .call = [](auto& b) { return resultJson(api(b).awbPrintLogs(u"AWB-9"_s)); }, .method = "GET",
         .rawPath = "/api/v1/awb-print-logs", .rawQuery = "tracking_number=AWB-9&limit=80",
         .answer = R"([{"id": "p1"}])", .result = R"([{"id": "p1"}])"},
        {.name = "settlementStates keys the rows by shipment id, a later row replacing an earlier one",
         .call = [](auto& b) {
             // Ids are trimmed, blanks dropped and repeats removed before they are numbered, so
             // five inputs give s1, s2 and 7 with indices 0 to 2 and no gap. In the answer, the
             // row without an id, the text and the row with an empty id are skipped. The numeric
             // id 7 is keyed as the text "7" while its row keeps the number, and s2, for which no
             // row came back, gets no entry.
             return resultJson(api(b).settlementStates({" s1 ", "s2", "s1", "", "7"}));
         },
         .method = "GET", .rawPath = "/api/v1/merchants/settlement-states",
         .rawQuery = "shipment_ids%5B0%5D=s1&shipment_ids%5B1%5D=s2&shipment_ids%5B2%5D=7",
         .answer = R"({"data": [{"shipment_id": "s1", "state": "open"}, {"state": "orphan"}, "junk",)"
                   R"( {"shipment_id": ""}, {"shipment_id": 7, "state": "paid"},)"
                   R"( {"shipment_id": "s1", "state": "settled"}]})",
         .result = R"({"7": {"shipment_id": 7, "state": "paid"}, "s1": {"shipment_id": "s1", "state": "settled"}})"},
        {.name = "settlementStates of an answer whose data is no list",
         .call = [](auto& b) { return resultJson(api(b).settlementStates({"s1"})); }, .method = "GET",
         .rawPath = "/api/v1/merchants/settlement-states", .rawQuery = "shipment_ids%5B0%5D=s1",
         .answer = R"({"data": {"s1": {}}})", .result = "{}"},
        {.name = "existingTrackingNumbers",
         .call = [](auto& b) { return resultJson(api(b).existingTrackingNumbers({"AWB1", " AWB2", "AWB77"})); },
         .method = "GET", .rawPath = "/api/v1/shipments/existing",
         .rawQuery = "tracking_numbers%5B0%5D=AWB1&tracking_numbers%5B1%5D=AWB2&tracking_numbers%5B2%5D=AWB77",
         .answer = R"({"data": {"existing": ["AWB1", 77]}})", .result = R"(["77", "AWB1"])"},
        {.name = "existingTrackingNumbers of an answer whose data is a list adds nothing",
         .call = [](auto& b) { return resultJson(api(b).existingTrackingNumbers({"AWB1"})); }, .method = "GET",
         .rawPath = "/api/v1/shipments/existing", .rawQuery = "tracking_numbers%5B0%5D=AWB1",
         .answer = R"({"data": ["AWB1"]})", .result = "[]"},
        {.name = "publicTrack with every argument",
         .call = [](auto& b) {
             // The argument order is tracking number, company code, phone digits, but the query
             // puts phone_last4 before company_code. The arguments are all text, so a swapped pair
             // would show up only in the query.
             return resultJson(api(b).publicTrack(u"AWB-1"_s, u"ZAZ"_s, u"1234"_s));
         },
         .method = "GET", .rawPath = "/api/v1/public/track",
         .rawQuery = "tracking_number=AWB-1&phone_last4=1234&company_code=ZAZ",
         .answer = R"({"data": {"status": "delivered"}})", .result = R"({"status": "delivered"})"},
        {.name = "publicTrack without a phone and with an empty company code",
         .call = [](auto& b) { return resultJson(api(b).publicTrack(u"AWB-1"_s, QString(), std::nullopt)); },
         .method = "GET", .rawPath = "/api/v1/public/track", .rawQuery = "tracking_number=AWB-1",
         .answer = R"({"status": "delivered"})", .result = R"({"status": "delivered"})"},
        {.name = "publicTrackHistory of a UUID, untrimmed, sends it as the shipment id",
         .call = [](auto& b) {
             // The blanks around the id do not stop it from being recognised as a UUID, yet they
             // are sent as they stand, each encoded as "+". Trimming the value before sending
             // would change the expected query.
             return resultJson(api(b).publicTrackHistory(u" %1 "_s.arg(QLatin1String(kUuid)), std::nullopt,
                                                         u"1234"_s));
         },
         .method = "GET", .rawPath = "/api/v1/public/track/history",
         .rawQuery = "shipment_id=+3F2504E0-4f89-11D3-9A0C-0305E82C3301+&phone_last4=1234",
         .answer = R"({"data": {"events": []}})", .result = R"({"events": []})"},
        {.name = "publicTrackHistory of an AWB number",
         .call = [](auto& b) {
             // Text that is not a UUID goes out under tracking_number instead of shipment_id. As
             // in publicTrack, the company code is the second argument but the last query pair.
             return resultJson(
                 api(b).publicTrackHistory(u"AWB-77"_s, u"ZAZ"_s, u"9876"_s));
         },
         .method = "GET", .rawPath = "/api/v1/public/track/history",
         .rawQuery = "tracking_number=AWB-77&phone_last4=9876&company_code=ZAZ",
         .answer = R"({"data": {"events": []}})", .result = R"({"events": []})"},
        {.name = "publicTrackHistory of a UUID with a short last group is a tracking number",
         .call = [](auto& b) {
             // Eleven digits in the last group instead of twelve are enough to fail the UUID
             // check, so the value is sent as a tracking number. The empty company code adds no
             // pair, and the answer {} has no "data" and is given back whole.
             return resultJson(api(b).publicTrackHistory(u"3F2504E0-4f89-11D3-9A0C-0305E82C330"_s,
                                                         QString(), u"1"_s));
         },
         .method = "GET", .rawPath = "/api/v1/public/track/history",
         .rawQuery = "tracking_number=3F2504E0-4f89-11D3-9A0C-0305E82C330&phone_last4=1", .answer = "{}",
         .result = "{}"},

        // Changes.
        {.name = "create moves city to customer_city",
         .call = [](auto& b) { return resultJson(api(b).create(Json{{"city", "Giza"}, {"cod", 100}})); },
         .method = "POST", .rawPath = "/api/v1/shipments", .body = R"({"cod": 100, "customer_city": "Giza"})",
         .answer = kShipmentAnswer, .result = kShipment},
        {.name = "create keeps a customer_city already set",
         .call = [](auto& b) { return resultJson(api(b).create(Json{{"city", "Giza"}, {"customer_city", "Cairo"}})); },
         .method = "POST", .rawPath = "/api/v1/shipments", .body = R"({"customer_city": "Cairo"})",
         .answer = kShipmentAnswer, .result = kShipment},
        {.name = "create fills a null customer_city in place",
         .call = [](auto& b) {
             // A null customer_city counts as unset, so "Giza" replaces it and city disappears
             // from the body. The key keeps its place before w, whereas a customer_city that was
             // missing is added at the end, as in the first create row.
             return resultJson(api(b).create(Json{{"customer_city", nullptr}, {"w", 1}, {"city", "Giza"}}));
         },
         .method = "POST", .rawPath = "/api/v1/shipments", .body = R"({"customer_city": "Giza", "w": 1})",
         .answer = kShipmentAnswer, .result = kShipment},
        {.name = "adminUpdate with note and expected status",
         .call = [](auto& b) {
             // The last two arguments are the note and the expected status. The fields pass
             // through the same city rule as in create, and the two extra keys are added after
             // them.
             return resultJson(api(b).adminUpdate(u"s1"_s, Json{{"city", "Giza"}, {"weight", 2}},
                                                  u"fixed"_s, u"created"_s));
         },
         .method = "POST", .rawPath = "/api/v1/shipments/s1/admin-update",
         .body = R"({"weight": 2, "customer_city": "Giza", "note": "fixed", "expected_status": "created"})",
         .answer = kShipmentAnswer, .result = kShipment},
        {.name = "adminUpdate sends an empty note but no absent one",
         .call = [](auto& b) {
             // A default QString is empty, but it is still a value in the optional, so "note": ""
             // is sent; only std::nullopt leaves the key out, as the next row shows. Other methods
             // treat empty text differently: overrideStatus and assignCourier drop it. The
             // expected status is not passed here and adds no key.
             return resultJson(api(b).adminUpdate(u"s1"_s, Json{{"weight", 2}}, QString()));
         },
         .method = "POST", .rawPath = "/api/v1/shipments/s1/admin-update", .body = R"({"weight": 2, "note": ""})",
         .answer = kShipmentAnswer, .result = kShipment},
        {.name = "adminUpdate without note",
         .call = [](auto& b) { return resultJson(api(b).adminUpdate(u"s1"_s, Json::object(), std::nullopt)); },
         .method = "POST", .rawPath = "/api/v1/shipments/s1/admin-update", .body = "{}", .answer = kShipmentAnswer,
         .result = kShipment},
        {.name = "updateStatus writes the extra fields over the status",
         .call = [](auto& b) {
             // The extra fields are written after the status argument, so a "status" among them
             // wins: "delivered" is passed but "returned" is sent. The key stays first because it
             // is overwritten, not added again.
             return resultJson(api(b).updateStatus(u"s1"_s, u"delivered"_s,
                                                   Json{{"note", "x"}, {"status", "returned"}}));
         },
         .method = "POST", .rawPath = "/api/v1/shipments/s1/status", .body = R"({"status": "returned", "note": "x"})",
         .answer = kShipmentAnswer, .result = kShipment},
        {.name = "updateStatus alone",
         .call = [](auto& b) { return resultJson(api(b).updateStatus(u"s1"_s, u"in_transit"_s)); }, .method = "POST",
         .rawPath = "/api/v1/shipments/s1/status", .body = R"({"status": "in_transit"})", .answer = kShipmentAnswer,
         .result = kShipment},
        {.name = "overrideStatus with admin notes",
         .call = [](auto& b) {
             // The arguments after the id are admin notes, reason and status, which is the reverse
             // of their order in the body. All of them are text, so the compiler would not catch a
             // mix-up.
             return resultJson(api(b).overrideStatus(u"s1"_s, u"checked"_s, u"lost"_s,
                                                     u"returned"_s));
         },
         .method = "POST", .rawPath = "/api/v1/shipments/s1/override",
         .body = R"({"status": "returned", "reason": "lost", "admin_notes": "checked"})", .answer = kShipmentAnswer,
         .result = kShipment},
        {.name = "overrideStatus with empty admin notes",
         .call = [](auto& b) {
             // Empty admin notes leave the key out altogether, in contrast to the empty note of
             // adminUpdate. Reason and status are still sent.
             return resultJson(
                 api(b).overrideStatus(u"s1"_s, QString(), u"lost"_s, u"returned"_s));
         },
         .method = "POST", .rawPath = "/api/v1/shipments/s1/override",
         .body = R"({"status": "returned", "reason": "lost"})", .answer = kShipmentAnswer, .result = kShipment},
        {.name = "recordAttempt",
         .call = [](auto& b) { return resultJson(api(b).recordAttempt(u"s1"_s, Json{{"reason", "no answer"}})); },
         .method = "POST", .rawPath = "/api/v1/shipments/s1/attempts", .body = R"({"reason": "no answer"})",
         .answer = kShipmentAnswer, .result = kShipment},
        {.name = "createOtp sends an empty object",
         .call = [](auto& b) { return resultJson(api(b).createOtp(u"s1"_s)); }, .method = "POST",
         .rawPath = "/api/v1/shipments/s1/otp", .body = "{}", .answer = R"({"data": {"sent": true}})",
         .result = R"({"sent": true})"},
        {.name = "verifyOtp", .call = [](auto& b) { return resultJson(api(b).verifyOtp(u"s1"_s, u"0421"_s)); },
         .method = "POST", .rawPath = "/api/v1/shipments/s1/otp/verify", .body = R"({"code": "0421"})",
         .answer = R"({"data": {"ok": true}})", .result = R"({"ok": true})"},
        {.name = "assignCourier with a reason",
         .call = [](auto& b) {
             // The courier id comes before the reason. The reason is sent only when it has text;
             // the next row passes an empty one and expects courier_id alone.
             return resultJson(api(b).assignCourier(u"s1"_s, u"c9"_s, u"busy"_s));
         },
         .method = "POST", .rawPath = "/api/v1/shipments/s1/assign-courier",
         .body = R"({"courier_id": "c9", "reason": "busy"})", .answer = kShipmentAnswer, .result = kShipment},
        {.name = "assignCourier with an empty reason",
         .call = [](auto& b) { return resultJson(api(b).assignCourier(u"s1"_s, u"c9"_s, QString())); },
         .method = "POST", .rawPath = "/api/v1/shipments/s1/assign-courier", .body = R"({"courier_id": "c9"})",
         .answer = kShipmentAnswer, .result = kShipment},
        {.name = "unassignCourier", .call = [](auto& b) { return resultJson(api(b).unassignCourier(u"s1"_s)); },
         .method = "POST", .rawPath = "/api/v1/shipments/s1/unassign-courier", .body = "{}", .answer = kShipmentAnswer,
         .result = kShipment},
        {.name = "scanByCode",
         .call = [](auto& b) { return resultJson(api(b).scanByCode(Json{{"code", "AWB-1"}, {"hub_id", "h1"}})); },
         .method = "POST", .rawPath = "/api/v1/shipments/scan-by-code", .body = R"({"code": "AWB-1", "hub_id": "h1"})",
         .answer = kShipmentAnswer, .result = kShipment},
        {.name = "redistribute",
         .call = [](auto& b) { return resultJson(api(b).redistribute({"s1", "s2"}, u"rebalance"_s)); },
         .method = "POST", .rawPath = "/api/v1/shipments/redistribute",
         .body = R"({"ids": ["s1", "s2"], "note": "rebalance"})", .answer = R"({"data": {"moved": 2}})",
         .result = R"({"moved": 2})"},
        {.name = "bulkDelete",
         .call = [](auto& b) { return resultJson(api(b).bulkDelete({"s1", "s2"}, u"duplicate"_s)); }, .method = "POST",
         .rawPath = "/api/v1/shipments/bulk-delete", .body = R"({"shipment_ids": ["s1", "s2"], "reason": "duplicate"})",
         .answer = R"({"data": {"deleted": 2}})", .result = R"({"deleted": 2})"},
        {.name = "restore", .call = [](auto& b) { return resultJson(api(b).restore(u"s1"_s)); }, .method = "POST",
         .rawPath = "/api/v1/shipments/s1/restore", .body = "{}", .answer = kShipmentAnswer, .result = "null"},
        {.name = "createZone",
         .call = [](auto& b) { return resultJson(api(b).createZone(Json{{"name", "Giza"}, {"fee", 30}})); },
         .method = "POST", .rawPath = "/api/v1/zones", .body = R"({"name": "Giza", "fee": 30})",
         .answer = R"({"data": {"id": 4}})", .result = R"({"id": 4})"},
        {.name = "updateZone of a text id",
         .call = [](auto& b) { return resultJson(api(b).updateZone(u"z 1"_s, Json{{"fee", 35}})); }, .method = "PATCH",
         .rawPath = "/api/v1/zones/z%201", .body = R"({"fee": 35})", .answer = R"({"data": {"id": "z 1"}})",
         .result = R"({"id": "z 1"})"},
        {.name = "updateZone of an integer id",
         .call = [](auto& b) { return resultJson(api(b).updateZone(12, Json{{"fee", 35}})); }, .method = "PATCH",
         .rawPath = "/api/v1/zones/12", .body = R"({"fee": 35})", .answer = R"({"data": {"id": 12}})",
         .result = R"({"id": 12})"},
        {.name = "deleteZone of an integer id", .call = [](auto& b) { return resultJson(api(b).deleteZone(12)); },
         .method = "DELETE", .rawPath = "/api/v1/zones/12", .result = "null"},
        {.name = "deleteZone of a text id", .call = [](auto& b) { return resultJson(api(b).deleteZone(u"z1"_s)); },
         .method = "DELETE", .rawPath = "/api/v1/zones/z1", .result = "null"},
        {.name = "updateDeliveryPolicy",
         .call = [](auto& b) { return resultJson(api(b).updateDeliveryPolicy(Json{{"otp_required", false}})); },
         .method = "PUT", .rawPath = "/api/v1/settings/delivery-policy", .body = R"({"otp_required": false})",
         .answer = R"({"data": {"otp_required": false}})", .result = R"({"otp_required": false})"},
        {.name = "recordAwbPrints truncates the logged count",
         .call = [](auto& b) {
             // The result is the count in the answer, not the number of prints passed in: two
             // prints go out and 3.9 comes back, which is cut to 3 rather than rounded to 4. The
             // next row shows that a missing count gives 0.
             return resultJson(api(b).recordAwbPrints({Json{{"tracking_number", "AWB-1"}}, Json{{"tracking_number", "AWB-2"}}}));
         },
         .method = "POST", .rawPath = "/api/v1/awb-print-logs",
         .body = R"({"prints": [{"tracking_number": "AWB-1"}, {"tracking_number": "AWB-2"}]})",
         .answer = R"({"data": {"logged": 3.9}})", .result = "3"},
        {.name = "recordAwbPrints of nothing, answer without a count",
         .call = [](auto& b) { return resultJson(api(b).recordAwbPrints({})); }, .method = "POST",
         .rawPath = "/api/v1/awb-print-logs", .body = R"({"prints": []})", .answer = R"({"ok": true})", .result = "0"},
        {.name = "recordUploadBatch gives the id as text",
         .call = [](auto& b) {
             // A numeric id is turned into text, so 41 comes back as "41". An answer without an id
             // gives empty text rather than an error, as the next row shows.
             return resultJson(api(b).recordUploadBatch(Json{{"file_name", "march.xlsx"}, {"rows", 40}}));
         },
         .method = "POST", .rawPath = "/api/v1/shipment-upload-batches",
         .body = R"({"file_name": "march.xlsx", "rows": 40})", .answer = R"({"data": {"id": 41}})",
         .result = R"("41")"},
        {.name = "recordUploadBatch of an answer without an id",
         .call = [](auto& b) { return resultJson(api(b).recordUploadBatch(Json::object())); }, .method = "POST",
         .rawPath = "/api/v1/shipment-upload-batches", .body = "{}", .answer = R"({"data": {"name": "x"}})",
         .result = R"("")"},
        {.name = "markUploadBatchUploaded",
         .call = [](auto& b) { return resultJson(api(b).markUploadBatchUploaded(u"b1"_s, true)); }, .method = "POST",
         .rawPath = "/api/v1/shipment-upload-batches/b1/uploaded", .body = R"({"partially_uploaded": true})",
         .answer = "{}", .result = "null"},
    });
}

using LaravelShipmentApiTest = LaravelBackendTest;

// Checks which changes carry the Idempotency-Key header and with what value. recordDelivery and
// createBulk must send one; create, updateStatus and recordAttempt stand for the calls that must
// not.
TEST_F(LaravelShipmentApiTest, OnlyDeliveriesAndBulkRowsCarryAnIdempotencyKey) {
    struct Case {
        const char* name;
        // The api is taken by const reference, so these cases compile only while the methods they
        // call are const.
        std::function<QCoro::Task<Json>(const LaravelShipmentApi&)> call;
        QList<QByteArray> keys;  // one per request; none for a single request without a key
    };
    const Case cases[] = {
        {"recordDelivery passes the caller's key",
         [](const auto& shipments) {
             // The caller's key is sent unchanged, with no suffix, because one delivery is one
             // request.
             return resultJson(shipments.recordDelivery(u"s1"_s, Json{{"cod", 120}}, u"dlv-7"_s));
         },
         {"dlv-7"}},
        {"createBulk keys each row by the batch key and its index",
         [](const auto& shipments) {
             // Three rows under the batch key "K" give three requests with the keys K:0, K:1 and
             // K:2, counted from zero. The index is needed because rows sharing one key could be
             // taken for repeats of the same request.
             return resultJson(shipments.createBulk({Json{{"n", 0}}, Json{{"n", 1}}, Json{{"n", 2}}}, u"K"_s));
         },
         {"K:0", "K:1", "K:2"}},
        {"create", [](const auto& shipments) { return resultJson(shipments.create(Json{{"n", 0}})); }, {}},
        {"updateStatus",
         [](const auto& shipments) {
             return resultJson(shipments.updateStatus(u"s1"_s, u"delivered"_s));
         },
         {}},
        {"recordAttempt",
         [](const auto& shipments) { return resultJson(shipments.recordAttempt(u"s1"_s, Json::object())); },
         {}},
    };
    // One prefix rule answers all the cases, whatever path they use, so this test says nothing
    // about paths; the table above covers those.
    backend.onPrefix("*", "/").reply(200, kShipmentAnswer);
    const LaravelShipmentApi shipments(client);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The backend keeps the requests of earlier cases, so counts and indices below are taken
        // relative to this number.
        const auto before = backend.requests().size();
        waitForTask(c.call(shipments));
        // An empty key list does not mean that no request is expected: exactly one must arrive,
        // and it must lack the header.
        if (c.keys.isEmpty()) {
            ASSERT_EQ(backend.requests().size(), before + 1);
            EXPECT_FALSE(backend.requests().last().headers.contains("Idempotency-Key"));
            continue;
        }
        // The count is asserted before indexing, since a missing request would otherwise be read
        // past the end of the list.
        ASSERT_EQ(backend.requests().size(), before + c.keys.size());
        // Comparing the full list of header values, not just one value, also catches a key that is
        // sent twice in the same request.
        for (qsizetype k = 0; k < c.keys.size(); ++k)
            EXPECT_EQ(backend.requests()[before + k].headers.values("Idempotency-Key"), QList{c.keys[k]});
    }
}

// Follows three rows through createBulk: one request per row, in list order, with each result
// taken from the answer to its own row.
TEST_F(LaravelShipmentApiTest, CreateBulkSendsRowsInOrderAndGivesTheirObjects) {
    // The replies are used up in order. The second has no "data" wrapper, so the expected results
    // also show that createBulk accepts a bare object.
    backend.on("POST", "/api/v1/shipments")
        .reply(201, R"({"data": {"id": "s1"}})")
        .reply(201, R"({"id": "s2"})")
        .reply(201, R"({"data": {"id": "s3"}})");
    // The rows cover the city rule of create: a city alone is moved, a row without one is left as
    // it is, and a customer_city already set wins over the city, which is dropped.
    const QList<Json> rows{Json{{"city", "Giza"}}, Json{{"ref", "b"}}, Json{{"city", "Giza"}, {"customer_city", "Cairo"}}};

    const auto created = waitForTask(LaravelShipmentApi(client).createBulk(rows, u"batch-9"_s));

    EXPECT_THAT(jsonArray(created), JsonIs(R"([{"id": "s1"}, {"id": "s2"}, {"id": "s3"}])"));
    ASSERT_EQ(backend.requests().size(), 3);
    EXPECT_THAT(backend.requests()[0].body, JsonIs(R"({"customer_city": "Giza"})"));
    EXPECT_THAT(backend.requests()[1].body, JsonIs(R"({"ref": "b"})"));
    EXPECT_THAT(backend.requests()[2].body, JsonIs(R"({"customer_city": "Cairo"})"));
}

// A failing row ends the whole batch with its error. The first row has been accepted by then and
// its result is not handed back, so a caller must not read the error as "nothing was created".
TEST_F(LaravelShipmentApiTest, CreateBulkStopsAtTheFirstFailingRow) {
    backend.on("POST", "/api/v1/shipments")
        .reply(201, R"({"data": {"id": "s1"}})")
        .reply(422, R"({"message": "invalid phone"})")
        .reply(201, R"({"data": {"id": "s3"}})");
    // Three rows with three replies ready: had the third been sent, it would have succeeded, so
    // the count of two below can only come from stopping.
    const QList<Json> rows{Json{{"n", 0}}, Json{{"n", 1}}, Json{{"n", 2}}};

    const auto error = failureOf(LaravelShipmentApi(client).createBulk(rows, u"K"_s));

    ASSERT_TRUE(error.has_value());
    // The error code is built from the HTTP status, here 422, and not from the message in the
    // answer.
    EXPECT_EQ(error->code(), u"http_422"_s);
    ASSERT_EQ(backend.requests().size(), 2) << "the row after the failure is never sent";
    // Keys depend only on the batch key and the row's position, so sending the same list again
    // under the same batch key repeats the same keys. Reordering the list between two tries would
    // attach a key to a different row.
    EXPECT_EQ(backend.requests()[0].headers.value("Idempotency-Key"), "K:0");
    EXPECT_EQ(backend.requests()[1].headers.value("Idempotency-Key"), "K:1");
}

// byId reports any of these failures as an empty optional, so its caller cannot tell a missing
// shipment from a server that is down.
TEST_F(LaravelShipmentApiTest, ByIdGivesNothingForEveryFailure) {
    struct Case {
        const char* name;
        QString id;
        int requests;  // -1: not counted, since Qt resends a request whose connection dropped
    };
    backend.on("GET", "/api/v1/shipments/broken").reply(500, R"({"message": "boom"})");
    backend.on("GET", "/api/v1/shipments/gone").reply(404, R"({"message": "missing"})");
    backend.on("GET", "/api/v1/shipments/dropped").reply(FakeReply::dropped());
    // The status says success but the body is cut-off JSON, so this covers the parsing step rather
    // than the status check.
    backend.on("GET", "/api/v1/shipments/garbled").reply(200, "{not json");
    // The last case expects no request: ".." is refused while the path is being built, and byId
    // turns even that into an empty result. custody and restore let the same kind of refusal
    // through as InvalidPathSegment.
    const Case cases[] = {
        {"server error", "broken", 1},
        {"not found", "gone", 1},
        {"offline", "dropped", -1},
        {"unreadable answer", "garbled", 1},
        {"an id that cannot be a path segment", "..", 0},
    };
    const LaravelShipmentApi shipments(client);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = backend.requests().size();
        EXPECT_EQ(waitForTask(shipments.byId(c.id)), std::nullopt);
        // For the dropped connection only the empty result is checked; a fixed count would make
        // the test depend on how often the request was resent.
        if (c.requests >= 0) {
            EXPECT_EQ(backend.requests().size(), before + c.requests);
        }
    }
}

// merchantDetail asks for the same path as byId and meets the same 500, but its error reaches the
// caller. The empty result is therefore particular to byId and not a rule of the request layer.
TEST_F(LaravelShipmentApiTest, OtherReadsPassFailuresOn) {
    backend.on("GET", "/api/v1/shipments/s1").reply(500, R"({"message": "boom"})");
    const auto error = failureOf(LaravelShipmentApi(client).merchantDetail(u"s1"_s));
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->code(), u"http_500"_s);
}

namespace {
// 450 values: 400 distinct ones (some padded), 30 blanks and 20 repeats, mixed through.
QStringList idsWithNoise() {
    QStringList values;
    for (int k = 0; k < 400; ++k) {
        // Every ninth value, from k = 0 on, has a space before it and a tab after it, so trimming
        // must handle both ends and more than plain spaces.
        values << (k % 9 == 0 ? u" S-%1\t"_s.arg(k) : u"S-%1"_s.arg(k));
        // At k = 10 this adds "S-5 ", which equals the earlier "S-5" only once trimmed. Removing
        // repeats before trimming would let these 20 values through.
        if (k % 20 == 10) values << u"S-%1 "_s.arg(k - 5);
        // Runs for k = 0, 13, and so on up to 377, which makes 30 blanks; the bound leaves out k =
        // 390, which would be the 31st. Odd k gives a null string and even k gives three spaces,
        // so both kinds of blank occur.
        if (k % 13 == 0 && k < 390) values << (k % 2 ? QString() : u"   "_s);
    }
    return values;
}

// Describes one look-up that splits its values over several requests, so that the tests below can
// run the same checks on each. The key is the query name without its index, to which a test adds
// [0], [1] and so on.
struct ChunkedLookUp {
    const char* name;
    QString path;
    QString key;
    std::function<QCoro::Task<Json>(const LaravelShipmentApi&, QStringList)> call;
};

// The two methods return different types, a hash and a set; wrapping both in resultJson lets them
// share one function type.
const ChunkedLookUp kChunkedLookUps[] = {
    {"settlementStates", "/api/v1/merchants/settlement-states", "shipment_ids",
     [](const auto& shipments, QStringList ids) { return resultJson(shipments.settlementStates(ids)); }},
    {"existingTrackingNumbers", "/api/v1/shipments/existing", "tracking_numbers",
     [](const auto& shipments, QStringList numbers) { return resultJson(shipments.existingTrackingNumbers(numbers)); }},
};
}  // namespace

// After cleaning, the 450 noisy values leave S-0 to S-399 in order of first appearance, which
// fills exactly two requests of 200. A value that slipped through would shift the later ones or
// cause a third request.
TEST_F(LaravelShipmentApiTest, ChunkedLookUpsAskForTwoHundredUniqueValuesARequest) {
    const auto values = idsWithNoise();
    // Guards the helper itself: if its conditions change, this fails before the chunk checks give
    // a confusing result.
    ASSERT_EQ(values.size(), 450);
    // An empty list is an answer both look-ups accept, and only the requests matter here, so the
    // results are ignored.
    backend.onPrefix("GET", "/").reply(200, R"({"data": []})");
    const LaravelShipmentApi shipments(client);
    for (const auto& lookUp : kChunkedLookUps) {
        SCOPED_TRACE(lookUp.name);
        const auto before = backend.requests().size();
        waitForTask(lookUp.call(shipments, values));
        ASSERT_EQ(backend.requests().size(), before + 2);
        for (int chunk = 0; chunk < 2; ++chunk) {
            const RecordedRequest& sent = backend.requests()[before + chunk];
            EXPECT_EQ(sent.path, lookUp.path);
            // With exactly 200 pairs, the loop below leaves no room for an unexpected extra query
            // key.
            ASSERT_EQ(sent.query.size(), 200);
            for (int k = 0; k < 200; ++k) {
                // The index starts again at 0 in each request while the values run on: in the
                // second request, pair 5 of settlementStates is shipment_ids[5] with the value
                // S-205. The query is compared decoded here, so the brackets appear as they are.
                EXPECT_EQ(sent.query[k].first, u"%1[%2]"_s.arg(lookUp.key).arg(k));
                EXPECT_EQ(sent.query[k].second, u"S-%1"_s.arg(chunk * 200 + k));
            }
        }
    }
}

// When nothing is left after trimming, no request may go out, since one without ids would ask a
// different question. The result is empty all the same: {} for the hash and [] for the set.
TEST_F(LaravelShipmentApiTest, ChunkedLookUpsOfBlanksSendNothing) {
    const LaravelShipmentApi shipments(client);
    for (const auto& lookUp : kChunkedLookUps) {
        SCOPED_TRACE(lookUp.name);
        const auto result = waitForTask(lookUp.call(shipments, {QString(), u"  "_s, u"\t"_s}));
        EXPECT_TRUE(result.empty());
    }
    EXPECT_TRUE(backend.requests().isEmpty());
}

// One failing chunk fails the whole look-up. A partial result would be misleading, because a value
// that was never answered for looks the same as one the server does not know.
TEST_F(LaravelShipmentApiTest, ChunkedLookUpsEndWithTheFailureOfAChunk) {
    QStringList values;
    // 250 values make one full chunk of 200 and a second of 50, so the failure falls on the last
    // request, after a good one.
    for (int k = 0; k < 250; ++k) values << u"S-%1"_s.arg(k);
    const LaravelShipmentApi shipments(client);
    for (const auto& lookUp : kChunkedLookUps) {
        SCOPED_TRACE(lookUp.name);
        // A new backend for each look-up makes the replies start again from the first; with a
        // shared one, the second look-up would not begin with the 200. It is declared before its
        // client and therefore outlives it.
        FakeBackend failing;
        failing.on("GET", lookUp.path)
            .reply(200, R"({"data": [{"shipment_id": "S-0"}]})")
            .reply(503, R"({"message": "busy"})");
        LaravelTarvoBackend failingClient(failing.baseUrl(), store);
        const auto error = failureOf(lookUp.call(LaravelShipmentApi(failingClient), values));
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->code(), u"http_503"_s);
        // Both chunks were asked for, and the 503 was not tried again.
        EXPECT_EQ(failing.requests().size(), 2);
    }
}

// These checks run on the client side, so the backend has no replies set up and the last line
// expects it to have seen nothing.
TEST_F(LaravelShipmentApiTest, BadInputIsRefusedBeforeAnyRequest) {
    const LaravelShipmentApi shipments(client);
    // create needs an object because it looks up fields by name; an array is refused instead of
    // being sent as the body.
    EXPECT_THROW(waitForTask(shipments.create(Json::array({1}))), std::invalid_argument);
    // The extra fields of updateStatus are merged key by key into the body, which plain text
    // cannot provide.
    EXPECT_THROW(waitForTask(shipments.updateStatus(u"s1"_s, u"x"_s, Json("extra"))),
                 std::invalid_argument);
    // A single dot and, below, an empty id cannot stand as one path segment: a dot may be resolved
    // away and an empty id would leave two slashes in a row. Either way the request would go to a
    // different path.
    EXPECT_THROW(waitForTask(shipments.custody(u"."_s)), InvalidPathSegment);
    EXPECT_THROW(waitForTask(shipments.restore(QString())), InvalidPathSegment);
    EXPECT_TRUE(backend.requests().isEmpty());
}

// The count is converted only from a number. The text "3" is an error even though it could be
// parsed, whereas 3.9 is cut to 3 and a missing count gives 0 in the table above.
TEST_F(LaravelShipmentApiTest, ALoggedCountThatIsNoNumberIsATypeError) {
    backend.on("POST", "/api/v1/awb-print-logs").reply(200, R"({"data": {"logged": "3"}})");
    EXPECT_THROW(waitForTask(LaravelShipmentApi(client).recordAwbPrints({Json{{"tracking_number", "AWB-1"}}})), TypeError);
}

}  // namespace laravel_shipment_api_test
