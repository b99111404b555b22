/*
 * Pins the requests and answers of the follow-up calls: delayed shipments, delivery attempts,
 * delivery codes, auto-assignment and route plans. The table in the first test pairs each call
 * with the request it must send and the JSON it must return. The second test awaits two of the
 * same wrappers only for the exceptions they raise, and covers the one call that must not reach
 * the backend.
 */
#include "features/operations/operations_request_table.h"

#include "core/utils/type_error.h"
#include "features/operations/data/models/follow_up/delivery_attempt_form.h"

using namespace tarvo;

namespace {

using Repository = AdvancedOperationsRepository;

// Shared by three rows that differ in the answer. The key code wins over otp when both are there,
// a numeric 4821 comes back as the text "4821", and an answer with neither gives an empty text.
QCoro::Task<Json> otp(const Repository& r) { co_return co_await r.createDeliveryOtp(u"s1"_s); }
// The empty braces leave the zone unset, which removes zone_id from the body instead of sending
// null.
QCoro::Task<Json> assigned(const Repository& r) { co_return co_await r.autoAssignShipments(25, QDate(2026, 3, 4), {}); }
// The count is read from updated, under data or at the top of the answer, and is 0 when missing.
QCoro::Task<Json> optimized(const Repository& r) { co_return co_await r.optimizeRoutePlan(u"p1"_s); }
// Only a list directly under data is read, and entries that are no objects are skipped. A page
// object with its own data list gives no plans, although getDispatchManifests accepts that form.
QCoro::Task<Json> plans(const Repository& r) { co_return rowsJson(co_await r.getRoutePlans()); }

}  // namespace

TEST_F(OperationsRequestTable, TheFollowUpCallsSendTheirRequestsAndReadTheirAnswers) {
    // The delayed row expects one exact updated_before, so the time it is counted back from has to
    // be fixed; with the system clock the query would change on every run.
    expectRequests({
        {.name = "delayed shipments: five statuses unchanged for a day, oldest first",
         .call = [](const Repository& r) -> QCoro::Task<Json> { co_return rowsJson(co_await r.getDelayedShipments()); },
         .method = "GET", .rawPath = "/api/v1/shipments",
         .rawQuery = "statuses%5B0%5D=pending_pickup&statuses%5B1%5D=in_warehouse&statuses%5B2%5D=processing"
                     "&statuses%5B3%5D=out_for_delivery&statuses%5B4%5D=rescheduled"
                     "&updated_before=2026-03-01T10%3A00%3A00.000&sort=created_at&dir=asc&per_page=200",
         .answer = R"({"data":[{"id":"s1"}]})", .result = R"([{"id":"s1"}])"},
        {.name = "an attempt with only blanks sends its status",
         .call = [](const Repository& r) -> QCoro::Task<Json> {
             // No status is set, and failed goes out. The blank reason and notes and the unset
             // next attempt leave no keys behind.
             co_await r.recordDeliveryAttempt({.shipmentId = u"s1"_s, .reason = u"  "_s, .notes = u" "_s});
             co_return Json(nullptr);
         },
         .method = "POST", .rawPath = "/api/v1/shipments/s1/attempts", .body = R"({"status":"failed"})"},
        {.name = "a rescheduled attempt to a picked day",
         .call = [](const Repository& r) -> QCoro::Task<Json> {
             // The picked day is sent as its midnight with milliseconds and without a zone or
             // offset, so 3 March becomes 2026-03-03T00:00:00.000. Reason and notes are trimmed.
             co_await r.recordDeliveryAttempt({.shipmentId = u"s1"_s, .status = u"rescheduled"_s,
                                               .reason = u" not home "_s,
                                               .nextAttemptAt = QDateTime(QDate(2026, 3, 3), QTime(0, 0)),
                                               .notes = u" call first "_s});
             co_return Json(nullptr);
         },
         .method = "POST", .rawPath = "/api/v1/shipments/s1/attempts",
         .body = R"({"status":"rescheduled","reason":"not home","next_attempt_at":"2026-03-03T00:00:00.000",
                     "notes":"call first"})"},
        {.name = "a code under otp alone",
         .call = otp, .method = "POST", .rawPath = "/api/v1/shipments/s1/otp", .body = "{}",
         .answer = R"({"data":{"otp":4821}})", .result = R"("4821")"},
        {.name = "the code preferred to otp",
         .call = otp, .method = "POST", .rawPath = "/api/v1/shipments/s1/otp", .body = "{}",
         .answer = R"({"code":"1234","otp":"9"})", .result = R"("1234")"},
        {.name = "an answer without a code",
         .call = otp, .method = "POST", .rawPath = "/api/v1/shipments/s1/otp", .body = "{}", .result = R"("")"},
        {.name = "a code checked as typed",
         .call = [](const Repository& r) -> QCoro::Task<Json> {
             // The trailing space has to survive. The trimming applied to reasons and notes must
             // not be extended to the code.
             co_await r.verifyDeliveryOtp(u"s1"_s, u"1234 "_s);
             co_return Json(nullptr);
         },
         .method = "POST", .rawPath = "/api/v1/shipments/s1/otp/verify", .body = R"({"code":"1234 "})"},
        {.name = "auto-assign without a zone",
         .call = assigned, .method = "POST", .rawPath = "/api/v1/dispatch/auto-assign",
         .body = R"({"limit":25,"route_date":"2026-03-04"})", .answer = R"({"data":{"assigned":7}})", .result = "7"},
        {.name = "auto-assign in a zone, a fraction dropped",
         .call = [](const Repository& r) -> QCoro::Task<Json> {
             // A zone adds zone_id to the body. The count is cut, not rounded, so 7.9 gives 7, and
             // it is also found when the answer has no data key.
             co_return co_await r.autoAssignShipments(10, QDate(2026, 3, 4), 3);
         },
         .method = "POST", .rawPath = "/api/v1/dispatch/auto-assign",
         .body = R"({"zone_id":3,"limit":10,"route_date":"2026-03-04"})", .answer = R"({"assigned":7.9})",
         .result = "7"},
        {.name = "auto-assign without a count",
         .call = assigned, .method = "POST", .rawPath = "/api/v1/dispatch/auto-assign",
         .body = R"({"limit":25,"route_date":"2026-03-04"})", .result = "0"},
        {.name = "route plans keep their objects",
         .call = plans, .method = "GET", .rawPath = "/api/v1/route-plans",
         .answer = R"({"data":[{"id":"p1"},1]})", .result = R"([{"id":"p1"}])"},
        {.name = "route plans in a page object are none",
         .call = plans, .method = "GET", .rawPath = "/api/v1/route-plans",
         .answer = R"({"data":{"data":[{"id":"p1"}]}})", .result = "[]"},
        {.name = "an optimisation's count under data",
         .call = optimized, .method = "POST", .rawPath = "/api/v1/route-plans/p1/optimize", .body = "{}",
         .answer = R"({"data":{"updated":7}})", .result = "7"},
        {.name = "an optimisation without a count",
         .call = optimized, .method = "POST", .rawPath = "/api/v1/route-plans/p1/optimize", .body = "{}",
         .result = "0"},
    });
}

TEST_F(OperationsRequestTable, AttemptsAreNeverAskedForAndCountsOfAnotherKindFail) {
    const AdvancedOperationsRepository repository(&operationsTestNow);
    EXPECT_TRUE(waitForTask(repository.getDeliveryAttempts()).isEmpty());
    // An empty list could also come from an empty answer, so the request log is checked too: the
    // call must finish without asking the backend.
    EXPECT_TRUE(backend.requests().isEmpty());
    const auto assign = [](const Repository& r) -> QCoro::Task<void> { co_await assigned(r); };
    // A missing count means 0, but one of another type throws, so a malformed answer is not
    // mistaken for nothing assigned. Even the text "7" is refused.
    EXPECT_THROW(runAgainst(assign, 200, R"({"data":{"assigned":"7"}})"), TypeError);
    const auto optimize = [](const Repository& r) -> QCoro::Task<void> { co_await optimized(r); };
    // A boolean is not read as 1.
    EXPECT_THROW(runAgainst(optimize, 200, R"({"updated":true})"), TypeError);
}
