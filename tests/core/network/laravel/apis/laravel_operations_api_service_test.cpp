/*
 * Checks the HTTP traffic and the results of the operations API against a fake server. A table
 * pairs each call with the method, path, query and body it should send, the answer it gets and the
 * JSON its result should turn into. The fixture tests below it cover what such a row does not
 * express: a malformed complaint queue, HTTP failures and ids that cannot form a path segment.
 * There the replies are registered on the inherited backend first, and the calls then reach it
 * through the inherited client.
 */
#include "core/network/laravel/apis/api_request_table.h"
#include "core/network/laravel/apis/laravel_operations_api.h"
#include "core/network/laravel/laravel_backend_fixture.h"
#include "core/network/laravel/laravel_path.h"
#include "core/utils/state_error.h"
#include "support/json_assertions.h"
#include "support/qt_printers.h"

#include <functional>
#include <optional>

using namespace tarvo;

namespace laravel_operations_api_service_test {

// Gives a table row an API object over the client passed to it. The temporary is gone once the
// row's lambda returns, while its task may still be waiting for the answer, so the task has to
// live off the client and not off this object.
LaravelOperationsApi api(LaravelTarvoBackend& backend) { return LaravelOperationsApi(backend); }

// Rows that return an object expect just the part under data, {"id":"r1","state":"open"}, without
// the message. Rows for calls that have no result expect null for this same answer.
const char* const kObjectAnswer = R"({"data":{"id":"r1","state":"open"},"message":"ok"})";
// The text between the two objects is there to be dropped: alerts and auditLogs should yield
// [{"id":1},{"id":2}], and total is lost as well.
const char* const kListAnswer = R"({"data":[{"id":1},"not a row",{"id":2}],"total":2})";

class LaravelOperationsApiServiceTest : public LaravelBackendTest {
protected:
    // Base class members are constructed before this one, so the client already exists when the
    // API binds to it. GoogleTest builds a new fixture for each test, so replies and recorded
    // requests do not carry over.
    LaravelOperationsApi operations{client};
};

// An object under data is unwrapped, but an answer without data, or with a list there, comes back
// whole where an object is wanted. That is why createReturnSheet keeps {"data":[1]} and
// supportInteractions keeps last_page beside its rows. Unlike alerts, the complaint queue keeps
// the entry "x" that is no object.
TEST(LaravelOperationsApiService, EachMethodSendsItsRequestAndShapesTheAnswer) {
    // An id travels as one encoded path segment: "r 1" becomes r%201 and "c/9" becomes c%2F9, so a
    // slash in an id cannot add a path level. The public submit calls reduce the answer to its id
    // as text, so the number 31 comes back as "31". In dailyReport a null company id is left out
    // of the query just like an absent one.
    expectApiRequests({
        {.name = "returns",
         .call = [](auto& b) {
             // A null filter is left out of the query instead of being sent with no value, so
             // hub_id vanishes while status and page keep their order. False is not treated like
             // null: customerRequests still sends handled=false.
             return resultJson(api(b).returns(Json{{"status", "pending"}, {"hub_id", nullptr}, {"page", 2}}));
         },
         .method = "GET", .rawPath = "/api/v1/returns", .rawQuery = "status=pending&page=2",
         .answer = R"({"data":{"rows":[]},"meta":{}})", .result = R"({"rows":[]})"},
        {.name = "returns without filters", .call = [](auto& b) { return resultJson(api(b).returns(nullptr)); },
         .method = "GET", .rawPath = "/api/v1/returns", .answer = R"({"rows":[],"total":0})",
         .result = R"({"rows":[],"total":0})"},
        {.name = "returnAction",
         .call = [](auto& b) { return resultJson(api(b).returnAction(u"r 1"_s, Json{{"condition", "damaged"}})); },
         .method = "POST", .rawPath = "/api/v1/returns/r%201/inspect", .body = R"({"condition":"damaged"})",
         .answer = kObjectAnswer, .result = R"({"id":"r1","state":"open"})"},
        {.name = "receiveReturn",
         .call = [](auto& b) { return resultJson(api(b).receiveReturn(Json{{"tracking_number", "TR1"}})); },
         .method = "POST", .rawPath = "/api/v1/returns/receive", .body = R"({"tracking_number":"TR1"})",
         .answer = kObjectAnswer, .result = R"({"id":"r1","state":"open"})"},
        {.name = "createReturnSheet",
         .call = [](auto& b) {
             // The outer pairs build a JSON object, while the inner {1, 2} holds no key and value
             // pairs and becomes the array [1,2] seen in the body.
             return resultJson(api(b).createReturnSheet(Json{{"merchant_id", 4}, {"return_ids", {1, 2}}}));
         },
         .method = "POST", .rawPath = "/api/v1/return-sheets", .body = R"({"merchant_id":4,"return_ids":[1,2]})",
         .answer = R"({"data":[1]})", .result = R"({"data":[1]})"},
        {.name = "complaintQueue",
         .call = [](auto& b) { return resultJson(api(b).complaintQueue(Json{{"status", "open"}})); }, .method = "GET",
         .rawPath = "/api/v1/complaints", .rawQuery = "status=open",
         .answer = R"({"data":[{"id":1},"x"],"meta":{"total":2,"page":1}})",
         .result = R"({"total":2,"page":1,"rows":[{"id":1},"x"]})"},
        {.name = "complaint", .call = [](auto& b) { return resultJson(api(b).complaint(u"c/9"_s)); }, .method = "GET",
         .rawPath = "/api/v1/complaints/c%2F9", .answer = R"({"id":"c9","subject":"late"})",
         .result = R"({"id":"c9","subject":"late"})"},
        {.name = "complaintAction notes",
         .call = [](auto& b) {
             // The second argument is the last path segment, so "notes" leads to
             // /complaints/9/notes, and the JSON object is posted as it stands.
             return resultJson(api(b).complaintAction(
                 u"9"_s, u"notes"_s,
                 Json{{"note", "called"}, {"summary", "s"}, {"direction", "internal"}, {"channel", "note"}}));
         },
         .method = "POST", .rawPath = "/api/v1/complaints/9/notes",
         .body = R"({"note":"called","summary":"s","direction":"internal","channel":"note"})", .answer = kObjectAnswer,
         .result = "null"},
        {.name = "customerRequests",
         .call = [](auto& b) { return resultJson(api(b).customerRequests(Json{{"handled", false}})); }, .method = "GET",
         .rawPath = "/api/v1/customer-requests", .rawQuery = "handled=false", .answer = kObjectAnswer,
         .result = R"({"id":"r1","state":"open"})"},
        {.name = "handleCustomerRequest",
         .call = [](auto& b) { return resultJson(api(b).handleCustomerRequest(u"q5"_s, u"done"_s)); }, .method = "POST",
         .rawPath = "/api/v1/customer-requests/q5/handle", .body = R"({"status":"done"})", .answer = kObjectAnswer,
         .result = "null"},
        {.name = "supportInteractions", .call = [](auto& b) { return resultJson(api(b).supportInteractions()); },
         .method = "GET", .rawPath = "/api/v1/support-interactions", .rawQuery = "limit=150",
         .answer = R"({"data":[{"id":1}],"last_page":3})", .result = R"({"data":[{"id":1}],"last_page":3})"},
        {.name = "addSupportInteraction",
         .call = [](auto& b) {
             return resultJson(api(b).addSupportInteraction(Json{{"phone", "0770"}, {"channel", "call"}}));
         },
         .method = "POST", .rawPath = "/api/v1/support-interactions", .body = R"({"phone":"0770","channel":"call"})",
         .answer = kObjectAnswer, .result = "null"},
        {.name = "createCustomerDeliveryRequest",
         .call = [](auto& b) { return resultJson(api(b).createCustomerDeliveryRequest(Json{{"phone", "0770"}})); },
         .method = "POST", .rawPath = "/api/v1/public/customer-requests", .body = R"({"phone":"0770"})",
         .answer = R"({"data":{"id":31}})", .result = R"("31")"},
        {.name = "submitCustomerFeedback",
         .call = [](auto& b) {
             // This answer has its id at the top level and not under data, which covers the second
             // place the id may be found.
             return resultJson(api(b).submitCustomerFeedback(Json{{"rating", 5}, {"comment", "سريع"}}));
         },
         .method = "POST", .rawPath = "/api/v1/public/feedback", .body = R"({"rating":5,"comment":"سريع"})",
         .answer = R"({"id":"f-2"})", .result = R"("f-2")"},
        {.name = "publicComplaint",
         .call = [](auto& b) {
             // The last four digits are text because a number would lose leading zeros: "0000"
             // would shrink to 0.
             return resultJson(api(b).publicComplaint(Json{
                 {"tracking_number", "TR1"}, {"phone_last4", "1234"}, {"subject", "late"}, {"description", "d"}}));
         },
         .method = "POST", .rawPath = "/api/v1/public/complaints",
         .body = R"({"tracking_number":"TR1","phone_last4":"1234","subject":"late","description":"d"})",
         .answer = R"({"data":{"id":"pc-1"}})", .result = R"("pc-1")"},
        {.name = "publicComplaint without id",
         .call = [](auto& b) { return resultJson(api(b).publicComplaint(Json{{"subject", "s"}})); }, .method = "POST",
         .rawPath = "/api/v1/public/complaints", .body = R"({"subject":"s"})",
         .answer = R"({"data":{"received":true}})", .result = R"("")"},
        {.name = "alerts", .call = [](auto& b) { return resultJson(api(b).alerts()); }, .method = "GET",
         .rawPath = "/api/v1/integrations/alerts", .answer = kListAnswer, .result = R"([{"id":1},{"id":2}])"},
        {.name = "acknowledgeAlert", .call = [](auto& b) { return resultJson(api(b).acknowledgeAlert(u"a1"_s)); },
         .method = "POST", .rawPath = "/api/v1/integrations/alerts/a1/acknowledge", .body = "{}",
         .answer = kObjectAnswer, .result = "null"},
        {.name = "resolveAlert", .call = [](auto& b) { return resultJson(api(b).resolveAlert(u"a1"_s)); },
         .method = "POST", .rawPath = "/api/v1/integrations/alerts/a1/resolve", .body = "{}", .answer = kObjectAnswer,
         .result = "null"},
        {.name = "exceptionsSummary", .call = [](auto& b) { return resultJson(api(b).exceptionsSummary()); },
         .method = "GET", .rawPath = "/api/v1/exceptions/summary", .rawQuery = "limit=10&include_rows=0",
         .answer = R"({"data":{"critical":2}})", .result = R"({"critical":2})"},
        {.name = "exceptionsPage with severity",
         .call = [](auto& b) { return resultJson(api(b).exceptionsPage(25, 50, u"high"_s)); }, .method = "GET",
         .rawPath = "/api/v1/exceptions", .rawQuery = "limit=25&offset=50&severity=high", .answer = kObjectAnswer,
         .result = R"({"id":"r1","state":"open"})"},
        {.name = "exceptionsPage without severity",
         .call = [](auto& b) { return resultJson(api(b).exceptionsPage(10, 0, std::nullopt)); }, .method = "GET",
         .rawPath = "/api/v1/exceptions", .rawQuery = "limit=10&offset=0", .answer = kObjectAnswer,
         .result = R"({"id":"r1","state":"open"})"},
        {.name = "auditLogs of an event", .call = [](auto& b) { return resultJson(api(b).auditLogs(u"auth."_s)); },
         .method = "GET", .rawPath = "/api/v1/admin/audit-logs", .rawQuery = "event=auth.", .answer = kListAnswer,
         .result = R"([{"id":1},{"id":2}])"},
        {.name = "auditLogs without event", .call = [](auto& b) { return resultJson(api(b).auditLogs(std::nullopt)); },
         .method = "GET", .rawPath = "/api/v1/admin/audit-logs", .answer = R"([{"id":3}])", .result = R"([{"id":3}])"},
        {.name = "dailyReport of a company",
         .call = [](auto& b) { return resultJson(api(b).dailyReport(u"c1"_s, u"2026-12-15"_s)); }, .method = "GET",
         .rawPath = "/api/v1/reports/daily", .rawQuery = "date=2026-12-15&company_id=c1",
         .answer = R"({"data":{"delivered":7}})", .result = R"({"delivered":7})"},
        {.name = "dailyReport with an empty company id",
         .call = [](auto& b) { return resultJson(api(b).dailyReport(QString(), u"2026-12-15"_s)); }, .method = "GET",
         .rawPath = "/api/v1/reports/daily", .rawQuery = "date=2026-12-15", .answer = R"({"data":{"delivered":7}})",
         .result = R"({"delivered":7})"},
        {.name = "dailyReport without company id",
         .call = [](auto& b) { return resultJson(api(b).dailyReport(std::nullopt, u"2026-12-15"_s)); }, .method = "GET",
         .rawPath = "/api/v1/reports/daily", .rawQuery = "date=2026-12-15", .answer = R"({"delivered":7})",
         .result = R"({"delivered":7})"},
    });
}

// The queue result is built from two parts, the meta object and the data list, so the call insists
// on both. A missing or wrongly typed part must raise StateError and not pass for an empty queue.
TEST_F(LaravelOperationsApiServiceTest, ComplaintQueueNeedsRowsAndMeta) {
    struct Case {
        const char* name;
        QByteArray answer;
        const char* expected;  // nullptr: the call fails with StateError
    };
    // In the second case meta brings its own rows field with the text "5". The list from data
    // replaces it, giving {"rows":[{"id":1}],"total":1}, so a stray meta field cannot hide the
    // complaints. An empty list is valid and yields empty rows.
    const Case cases[] = {
        {"empty queue", R"({"data":[],"meta":{"total":0}})", R"({"total":0,"rows":[]})"},
        {"a meta field named rows keeps the list", R"({"data":[{"id":1}],"meta":{"rows":"5","total":1}})",
         R"({"rows":[{"id":1}],"total":1})"},
        {"no meta", R"({"data":[{"id":1}]})", nullptr},
        {"meta no object", R"({"data":[],"meta":[1]})", nullptr},
        {"data no list", R"({"data":{"rows":[]},"meta":{}})", nullptr},
        {"bare list", R"([{"id":1}])", nullptr},
    };
    // All answers are lined up on one route before the first call, and the next loop uses them up
    // in the same order. An extra or skipped call there would pair the later cases with the wrong
    // answers.
    for (const auto& c : cases) backend.on("GET", "/api/v1/complaints").reply(200, c.answer);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A null expectation marks a failing case, so a successful case has to leave the loop body
        // before the try block.
        if (c.expected) {
            EXPECT_THAT(waitForTask(operations.complaintQueue(nullptr)), JsonIs(c.expected));
            continue;
        }
        // The error is caught by hand because its text is checked too, which EXPECT_THROW alone
        // would not do.
        try {
            waitForTask(operations.complaintQueue(nullptr));
            // Without this line a malformed answer that was accepted would let the case pass
            // unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const StateError& error) {
            EXPECT_STREQ(error.what(), "Invalid complaint queue response.");
        }
    }
}

// Neither error body has data or meta, so a shape check run on the 500 answer would turn it into
// StateError. The test pins that the HTTP failure wins and keeps its own code and field errors.
TEST_F(LaravelOperationsApiServiceTest, BackendFailuresPassThroughUnchanged) {
    backend.on("GET", "/api/v1/complaints").reply(500, R"({"message":"down"})");
    backend.on("POST", "/api/v1/public/complaints").reply(422, R"({"message":"bad","errors":{"phone_last4":["wrong"]}})");
    const auto queue = failureOf(operations.complaintQueue(nullptr));
    // Stops the test here if no failure came back, since the next line dereferences it.
    ASSERT_TRUE(queue);
    EXPECT_EQ(queue->code(), u"http_500"_s);
    const auto submission = failureOf(operations.publicComplaint(Json{{"phone_last4", "0000"}}));
    ASSERT_TRUE(submission);
    EXPECT_EQ(submission->code(), u"http_422"_s);
    // The errors object in the 422 body has to survive as field errors, so that a form can point
    // at phone_last4.
    ASSERT_TRUE(submission->fieldErrors());
}

// Encoding cannot rescue these ids. An empty one leaves a gap in the path, and "." or ".." is a
// dot segment that URL normalisation may resolve away, which would aim the request at another
// endpoint.
TEST_F(LaravelOperationsApiServiceTest, IdsThatAreNoPathSegmentAreRefusedBeforeAnyRequest) {
    // The tasks are thrown away without being awaited, so the exception has to leave the call
    // itself and not wait inside the task. The complaintAction entry pairs the usable id "9" with
    // the action ".", which shows that the action is checked as a segment too.
    const std::function<void()> calls[] = {
        [&] { (void)operations.returnAction(QString(), Json::object()); },
        [&] { (void)operations.complaint(u".."_s); },
        [&] { (void)operations.complaintAction(u"9"_s, u"."_s, Json::object()); },
        [&] { (void)operations.handleCustomerRequest(u".."_s, u"done"_s); },
        [&] { (void)operations.acknowledgeAlert(QString()); },
        [&] { (void)operations.resolveAlert(u"."_s); },
    };
    for (const auto& call : calls) EXPECT_THROW(call(), InvalidPathSegment);
    // Throwing is not enough: a request sent before the check would still show up in this list.
    EXPECT_TRUE(backend.requests().isEmpty());
}

}  // namespace laravel_operations_api_service_test
