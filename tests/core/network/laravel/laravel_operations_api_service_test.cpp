/*
 * Checks that the operations calls turn their arguments into the right HTTP requests and reshape
 * the backend's answers into what callers receive. The first test is a table handed to
 * expectApiRequests: a row gives a name, the call, the expected method, path, query and body, then
 * the answer to serve and the JSON the call must yield. The fixture tests below set replies on a
 * backend and run the calls against it. They cover the strict shape of the complaint queue,
 * backend errors that must arrive unchanged, and ids that must be refused before anything is sent.
 */
#include "core/network/laravel/laravel_operations_api.h"

#include "api_request_table.h"
#include "laravel_backend_fixture.h"

#include "core/network/laravel/laravel_path.h"
#include "core/utils/state_error.h"
#include "support/json_assertions.h"
#include "support/qt_printers.h"

#include <functional>
#include <optional>

using namespace tarvo;

namespace {

// Makes a temporary api object that is gone once a row's lambda returns, so a call must not need
// the object itself after it has suspended.
LaravelOperationsApi api(LaravelTarvoBackend& backend) { return LaravelOperationsApi(backend); }

// Calls that return an object hand on only the inner data, so "message" disappears. Calls without
// a result expect null for this same answer.
const char* const kObjectAnswer = R"({"data":{"id":"r1","state":"open"},"message":"ok"})";
// The text entry shows that list calls keep objects only: three entries go in, the rows with ids 1
// and 2 come out, and "total" is dropped.
const char* const kListAnswer = R"({"data":[{"id":1},"not a row",{"id":2}],"total":2})";

// Adds the api under test to the base fixture, whose backend both serves the replies and records
// the requests.
class LaravelOperationsApiServiceTest : public LaravelBackendTest {
protected:
    // Base class members are constructed before this one, so client is ready when the api takes
    // it.
    LaravelOperationsApi operations{client};
};

}  // namespace

// Similar rows differ on purpose. A null filter is left out of the query, so hub_id is missing
// from status=pending&page=2. Ids are percent-encoded into one segment: "r 1" becomes r%201 and
// "c/9" becomes c%2F9. Only a data object is unwrapped, so createReturnSheet gives {"data":[1]}
// back whole.
TEST(LaravelOperationsApiService, EachMethodSendsItsRequestAndShapesTheAnswer) {
    // An empty body column means that no body is expected. The alert actions differ: they take no
    // fields yet must post an empty JSON object, written "{}".
    expectApiRequests({
        {"returns",
         [](auto& b) { return resultJson(api(b).returns(Json{{"status", "pending"}, {"hub_id", nullptr}, {"page", 2}})); },
         "GET", "/api/v1/returns", "status=pending&page=2", "", R"({"data":{"rows":[]},"meta":{}})", R"({"rows":[]})"},
        {"returns without filters", [](auto& b) { return resultJson(api(b).returns(nullptr)); }, "GET", "/api/v1/returns",
         "", "", R"({"rows":[],"total":0})", R"({"rows":[],"total":0})"},
        {"returnAction",
         [](auto& b) { return resultJson(api(b).returnAction(u"r 1"_s, Json{{"condition", "damaged"}})); },
         "POST", "/api/v1/returns/r%201/inspect", "", R"({"condition":"damaged"})", kObjectAnswer,
         R"({"id":"r1","state":"open"})"},
        {"receiveReturn", [](auto& b) { return resultJson(api(b).receiveReturn(Json{{"tracking_number", "TR1"}})); },
         "POST", "/api/v1/returns/receive", "", R"({"tracking_number":"TR1"})", kObjectAnswer,
         R"({"id":"r1","state":"open"})"},
        {"createReturnSheet",
         [](auto& b) { return resultJson(api(b).createReturnSheet(Json{{"merchant_id", 4}, {"return_ids", {1, 2}}})); },
         "POST", "/api/v1/return-sheets", "", R"({"merchant_id":4,"return_ids":[1,2]})", R"({"data":[1]})",
         R"({"data":[1]})"},
        {"complaintQueue", [](auto& b) { return resultJson(api(b).complaintQueue(Json{{"status", "open"}})); }, "GET",
         "/api/v1/complaints", "status=open", "", R"({"data":[{"id":1},"x"],"meta":{"total":2,"page":1}})",
         R"({"total":2,"page":1,"rows":[{"id":1},"x"]})"},
        {"complaint", [](auto& b) { return resultJson(api(b).complaint(u"c/9"_s)); }, "GET",
         "/api/v1/complaints/c%2F9", "", "", R"({"id":"c9","subject":"late"})", R"({"id":"c9","subject":"late"})"},
        {"complaintAction notes",
         [](auto& b) {
             // The second argument becomes the last path segment, so "9" and "notes" give
             // /complaints/9/notes. The answer is discarded, hence null although the backend
             // returns an object.
             return resultJson(api(b).complaintAction(
                 u"9"_s, u"notes"_s,
                 Json{{"note", "called"}, {"summary", "s"}, {"direction", "internal"}, {"channel", "note"}}));
         },
         "POST", "/api/v1/complaints/9/notes", "",
         R"({"note":"called","summary":"s","direction":"internal","channel":"note"})", kObjectAnswer, "null"},
        {"customerRequests", [](auto& b) { return resultJson(api(b).customerRequests(Json{{"handled", false}})); }, "GET",
         "/api/v1/customer-requests", "handled=false", "", kObjectAnswer, R"({"id":"r1","state":"open"})"},
        {"handleCustomerRequest",
         [](auto& b) { return resultJson(api(b).handleCustomerRequest(u"q5"_s, u"done"_s)); },
         "POST", "/api/v1/customer-requests/q5/handle", "", R"({"status":"done"})", kObjectAnswer, "null"},
        {"supportInteractions", [](auto& b) { return resultJson(api(b).supportInteractions()); }, "GET",
         "/api/v1/support-interactions", "limit=150", "", R"({"data":[{"id":1}],"last_page":3})",
         R"({"data":[{"id":1}],"last_page":3})"},
        {"addSupportInteraction",
         [](auto& b) { return resultJson(api(b).addSupportInteraction(Json{{"phone", "0770"}, {"channel", "call"}})); },
         "POST", "/api/v1/support-interactions", "", R"({"phone":"0770","channel":"call"})", kObjectAnswer, "null"},
        {"createCustomerDeliveryRequest",
         [](auto& b) { return resultJson(api(b).createCustomerDeliveryRequest(Json{{"phone", "0770"}})); }, "POST",
         "/api/v1/public/customer-requests", "", R"({"phone":"0770"})", R"({"data":{"id":31}})", R"("31")"},
        {"submitCustomerFeedback",
         [](auto& b) { return resultJson(api(b).submitCustomerFeedback(Json{{"rating", 5}, {"comment", "سريع"}})); },
         "POST", "/api/v1/public/feedback", "", R"({"rating":5,"comment":"سريع"})", R"({"id":"f-2"})", R"("f-2")"},
        {"publicComplaint",
         [](auto& b) {
             // Public submissions yield just the new id, as text: the number 31 becomes "31", and
             // the id may sit in data or at the top level. The row after this one shows that a
             // complaint answered without an id gives an empty string, not an error.
             return resultJson(api(b).publicComplaint(Json{
                 {"tracking_number", "TR1"}, {"phone_last4", "1234"}, {"subject", "late"}, {"description", "d"}}));
         },
         "POST", "/api/v1/public/complaints", "",
         R"({"tracking_number":"TR1","phone_last4":"1234","subject":"late","description":"d"})",
         R"({"data":{"id":"pc-1"}})", R"("pc-1")"},
        {"publicComplaint without id", [](auto& b) { return resultJson(api(b).publicComplaint(Json{{"subject", "s"}})); },
         "POST", "/api/v1/public/complaints", "", R"({"subject":"s"})", R"({"data":{"received":true}})", R"("")"},
        {"alerts", [](auto& b) { return resultJson(api(b).alerts()); }, "GET", "/api/v1/integrations/alerts", "", "",
         kListAnswer, R"([{"id":1},{"id":2}])"},
        {"acknowledgeAlert", [](auto& b) { return resultJson(api(b).acknowledgeAlert(u"a1"_s)); }, "POST",
         "/api/v1/integrations/alerts/a1/acknowledge", "", "{}", kObjectAnswer, "null"},
        {"resolveAlert", [](auto& b) { return resultJson(api(b).resolveAlert(u"a1"_s)); }, "POST",
         "/api/v1/integrations/alerts/a1/resolve", "", "{}", kObjectAnswer, "null"},
        {"exceptionsSummary", [](auto& b) { return resultJson(api(b).exceptionsSummary()); }, "GET",
         "/api/v1/exceptions/summary", "limit=10&include_rows=0", "", R"({"data":{"critical":2}})", R"({"critical":2})"},
        {"exceptionsPage with severity",
         [](auto& b) { return resultJson(api(b).exceptionsPage(25, 50, u"high"_s)); }, "GET",
         "/api/v1/exceptions", "limit=25&offset=50&severity=high", "", kObjectAnswer, R"({"id":"r1","state":"open"})"},
        {"exceptionsPage without severity", [](auto& b) { return resultJson(api(b).exceptionsPage(10, 0, std::nullopt)); },
         "GET", "/api/v1/exceptions", "limit=10&offset=0", "", kObjectAnswer, R"({"id":"r1","state":"open"})"},
        {"auditLogs of an event", [](auto& b) { return resultJson(api(b).auditLogs(u"auth."_s)); }, "GET",
         "/api/v1/admin/audit-logs", "event=auth.", "", kListAnswer, R"([{"id":1},{"id":2}])"},
        {"auditLogs without event", [](auto& b) { return resultJson(api(b).auditLogs(std::nullopt)); }, "GET",
         "/api/v1/admin/audit-logs", "", "", R"([{"id":3}])", R"([{"id":3}])"},
        {"dailyReport of a company",
         [](auto& b) { return resultJson(api(b).dailyReport(u"c1"_s, u"2026-12-15"_s)); }, "GET",
         "/api/v1/reports/daily", "date=2026-12-15&company_id=c1", "", R"({"data":{"delivered":7}})",
         R"({"delivered":7})"},
        {"dailyReport with an empty company id",
         [](auto& b) { return resultJson(api(b).dailyReport(QString(), u"2026-12-15"_s)); }, "GET",
         "/api/v1/reports/daily", "date=2026-12-15", "", R"({"data":{"delivered":7}})", R"({"delivered":7})"},
        {"dailyReport without company id",
         [](auto& b) { return resultJson(api(b).dailyReport(std::nullopt, u"2026-12-15"_s)); }, "GET",
         "/api/v1/reports/daily", "date=2026-12-15", "", R"({"delivered":7})", R"({"delivered":7})"},
    });
}

// The queue is stricter than the other calls: it needs both a data list and a meta object, and
// merges them into one object with the list under "rows". There is no fallback to the whole
// answer.
TEST_F(LaravelOperationsApiServiceTest, ComplaintQueueNeedsRowsAndMeta) {
    struct Case {
        const char* name;
        QByteArray answer;
        const char* expected;  // nullptr: the call fails with StateError
    };
    // The list must win over a meta field of the same name: meta {"rows":"5","total":1} still ends
    // with the one-row list under "rows". Each failing case breaks the shape in its own way, and
    // the rows nested inside data are not searched for.
    const Case cases[] = {
        {"empty queue", R"({"data":[],"meta":{"total":0}})", R"({"total":0,"rows":[]})"},
        {"a meta field named rows keeps the list", R"({"data":[{"id":1}],"meta":{"rows":"5","total":1}})",
         R"({"rows":[{"id":1}],"total":1})"},
        {"no meta", R"({"data":[{"id":1}]})", nullptr},
        {"meta no object", R"({"data":[],"meta":[1]})", nullptr},
        {"data no list", R"({"data":{"rows":[]},"meta":{}})", nullptr},
        {"bare list", R"([{"id":1}])", nullptr},
    };
    // The replies for this one path are used up in the order they are added, one per call. Both
    // loops must therefore walk the same array in the same order, and each case must make exactly
    // one call.
    for (const auto& c : cases) backend.on("GET", "/api/v1/complaints").reply(200, c.answer);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.expected) {
            // A null filter argument stands for no filters at all.
            EXPECT_THAT(waitForTask(operations.complaintQueue(nullptr)), JsonIs(c.expected));
            continue;
        }
        // The wait belongs inside the try block, because an error raised while the answer is
        // shaped only surfaces when the task is awaited.
        try {
            waitForTask(operations.complaintQueue(nullptr));
            // Without this line a call that wrongly succeeds would skip the handler and the case
            // would pass.
            ADD_FAILURE() << "no error";
        } catch (const StateError& error) {
            // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
            EXPECT_STREQ(error.what(), "Invalid complaint queue response.");
        }
    }
}

// An error body such as {"message":"down"} has neither data nor meta, so the queue's shape check
// must not run on it and replace the HTTP error with a StateError.
TEST_F(LaravelOperationsApiServiceTest, BackendFailuresPassThroughUnchanged) {
    backend.on("GET", "/api/v1/complaints").reply(500, R"({"message":"down"})");
    backend.on("POST", "/api/v1/public/complaints").reply(422, R"({"message":"bad","errors":{"phone_last4":["wrong"]}})");
    const auto queue = failureOf(operations.complaintQueue(nullptr));
    // Stops the test here when the call did not fail, since the next line dereferences the result.
    ASSERT_TRUE(queue);
    // The code is built from the status, so 500 reads http_500 and 422 reads http_422.
    EXPECT_EQ(queue->code(), u"http_500"_s);
    const auto submission = failureOf(operations.publicComplaint(Json{{"phone_last4", "0000"}}));
    ASSERT_TRUE(submission);
    EXPECT_EQ(submission->code(), u"http_422"_s);
    // The per-field messages under "errors" must survive along with the code.
    ASSERT_TRUE(submission->fieldErrors());
}

TEST_F(LaravelOperationsApiServiceTest, IdsThatAreNoPathSegmentAreRefusedBeforeAnyRequest) {
    // An empty string, "." and ".." are all unusable as a segment. In the complaintAction entry
    // the id "9" is fine and the action is not, so the action has to be checked like an id.
    const std::function<void()> calls[] = {
        [&] { (void)operations.returnAction(QString(), Json::object()); },
        [&] { (void)operations.complaint(u".."_s); },
        [&] { (void)operations.complaintAction(u"9"_s, u"."_s, Json::object()); },
        [&] { (void)operations.handleCustomerRequest(u".."_s, u"done"_s); },
        [&] { (void)operations.acknowledgeAlert(QString()); },
        [&] { (void)operations.resolveAlert(u"."_s); },
    };
    // The tasks are dropped without being awaited, so the exception must leave the call itself. A
    // method rewritten as a coroutine would store it in its task and fail this check.
    for (const auto& call : calls) EXPECT_THROW(call(), InvalidPathSegment);
    // Checked after all the calls, so a request sent by any one of them would show up here.
    EXPECT_TRUE(backend.requests().isEmpty());
}
