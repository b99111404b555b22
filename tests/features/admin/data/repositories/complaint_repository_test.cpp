/*
 * Runs the complaint repository against a scripted backend and checks both directions of the
 * traffic. For each call the backend is given its replies first, the repository task is awaited,
 * and then the result or the recorded request is examined. The queue and detail reads are tested
 * for the answer shapes they accept, and the transitions and notes for the exact path and body
 * they send. Error statuses are expected to surface as BackendApiException, a malformed queue as
 * StateError.
 */
#include "features/admin/data/repositories/complaint_repository.h"

#include "core/network/laravel/backend_api_exception.h"
#include "core/utils/state_error.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "support/json_assertions.h"

#include <gmock/gmock.h>
#include <functional>

using namespace tarvo;

namespace {

// Stands in for the current time, so nothing read through the repository depends on when the tests
// run.
const QDateTime complaintPageReadAt(QDate(2026, 3, 2), QTime(10, 0));
const char* emptyComplaintQueue = R"({"data":[],"meta":{"total":0}})";

class ComplaintRepositoryTest : public ShipmentBackendTest {
protected:
    // The clock is handed over as a function, which lets the fixture answer with the fixed moment
    // whenever it is asked.
    ComplaintRepository repository{[] { return complaintPageReadAt; }};
};

}  // namespace

TEST_F(ComplaintRepositoryTest, TheQueueAsksOnePageOfTheStatusesWithTheSearchOnlyWhenGiven) {
    backend.on("GET", u"/api/v1/complaints"_s).reply(200, emptyComplaintQueue);
    // The raw query is compared, so parameter order and encoding count: the comma between statuses
    // is sent as %2C and a space as "+". The search is not trimmed, hence " late box" becomes
    // "+late+box". An empty QString counts as no search even though the optional holds a value,
    // and an empty status list drops the parameter.
    const struct {
        const char* name;
        int offset;
        std::optional<QString> search;
        QStringList statuses;
        const char* query;
    } cases[] = {
        {"open work without a search", 0, std::nullopt, {u"open"_s, u"in_progress"_s},
         "limit=25&offset=0&status=open%2Cin_progress&mine=0"},
        {"an empty search is no search", 50, QString(), {u"resolved"_s, u"closed"_s},
         "limit=25&offset=50&status=resolved%2Cclosed&mine=0"},
        {"a search as typed", 25, u" late box"_s, {u"open"_s}, "limit=25&offset=25&status=open&mine=0&search=+late+box"},
        {"no statuses sends no status", 0, std::nullopt, {}, "limit=25&offset=0&mine=0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        waitForTask(repository.getComplaintQueue(c.offset, c.search, c.statuses));
        const RecordedRequest request = backend.requests().last();
        EXPECT_EQ(request.rawQueryString, c.query);
    }
}

TEST_F(ComplaintRepositoryTest, TheQueueJoinsDataAndMetaAndRefusesAnyOtherShape) {
    // Replies are served in the order they are queued, one for each request. The first goes to the
    // readable page and the remaining three to the loop below, so the loop's labels must stay in
    // the same order.
    backend.on("GET", u"/api/v1/complaints"_s)
        .reply(200, R"({"data":[{"id":"c1","status":"inProgress"}],"meta":{"total":31,"limit":25,"offset":0,"has_more":true,"rows":[]}})")
        .reply(200, R"({"data":{"id":"c1"},"meta":{}})")
        .reply(200, R"({"data":[]})")
        .reply(200, R"([{"id":"c1"}])");
    const ComplaintQueuePage page = waitForTask(repository.getComplaintQueue(0, std::nullopt, {u"open"_s}));
    ASSERT_EQ(page.rows.size(), 1) << "a meta field named rows cannot replace the list";
    EXPECT_EQ(page.rows[0].status, ComplaintStatus::inProgress);
    EXPECT_EQ(page.total, 31);
    EXPECT_TRUE(page.hasMore);
    for (const char* shape : {"data that is no list", "no meta", "a bare list"}) {
        SCOPED_TRACE(shape);
        // Catching by hand allows the message to be checked as well as the type. The failure added
        // after the call reports the case where nothing was thrown.
        try {
            waitForTask(repository.getComplaintQueue(0, std::nullopt, {}));
            ADD_FAILURE() << "no error";
        } catch (const StateError& error) {
            EXPECT_STREQ(error.what(), "Invalid complaint queue response.");
        }
    }
}

TEST_F(ComplaintRepositoryTest, TheDetailIsReadFromDataOrFromTheWholeAnswer) {
    // The id "a/b" is registered here in decoded form, while the last check looks at the raw path,
    // where the slash must be %2F to remain inside one segment. The four replies are consumed in
    // turn by the four reads below.
    backend.on("GET", u"/api/v1/complaints/a/b"_s)
        .reply(200, R"({"data":{"header":{"id":"a/b","subject":"Wrapped"},"timeline":[{"summary":"n"}]}})")
        .reply(200, R"({"header":{"id":"a/b","subject":"Whole"}})")
        .reply(200, R"({"data":{"found":false,"header":{"id":"a/b"}}})")
        .reply(404, R"({"message":"Not found"})");
    const ComplaintDetailData wrapped = waitForTask(repository.getComplaintDetail(u"a/b"_s));
    ASSERT_TRUE(wrapped.found);
    EXPECT_EQ(wrapped.header->subject, u"Wrapped"_s);
    EXPECT_EQ(wrapped.timeline.size(), 1);
    EXPECT_EQ(waitForTask(repository.getComplaintDetail(u"a/b"_s)).header->subject, u"Whole"_s);
    // `found` set to false wins over the presence of a header, and this is an ordinary result. A
    // 404, by contrast, is thrown.
    EXPECT_FALSE(waitForTask(repository.getComplaintDetail(u"a/b"_s)).found);
    EXPECT_THROW(waitForTask(repository.getComplaintDetail(u"a/b"_s)), BackendApiException);
    EXPECT_EQ(backend.requests().first().rawPath, "/api/v1/complaints/a%2Fb") << "the id is one path segment";
}

TEST_F(ComplaintRepositoryTest, EachChangeSendsItsExactBody) {
    backend.onPrefix("POST", u"/api/v1/complaints/"_s).reply(200, R"({"data":{}})");
    // Each row pairs a deferred call with the request it should cause; the calls run one at a time
    // in the loop. A nullopt note omits the key, whereas an empty QString is sent as "", so the
    // two are not interchangeable for a transition.
    const struct {
        const char* name;
        std::function<void()> call;
        const char* rawPath;
        const char* body;
    } cases[] = {
        {"a transition without a note sends no note key",
         [&] { EXPECT_EQ(waitForTask(repository.transitionComplaint(u"c1"_s, u"start"_s, std::nullopt)), u"start"_s); },
         "/api/v1/complaints/c1/transition", R"({"action":"start"})"},
        {"an empty note is sent as an empty text",
         [&] { waitForTask(repository.transitionComplaint(u"c1"_s, u"resolve"_s, QString())); },
         "/api/v1/complaints/c1/transition", R"({"action":"resolve","note":""})"},
        {"a note given", [&] { waitForTask(repository.transitionComplaint(u"c 1"_s, u"reopen"_s, u"Again"_s)); },
         "/api/v1/complaints/c%201/transition", R"({"action":"reopen","note":"Again"})"},
        {"an internal note is sent twice in one body", [&] { waitForTask(repository.addComplaintNote(u"c1"_s, u"Called"_s)); },
         "/api/v1/complaints/c1/notes", R"({"note":"Called","summary":"Called","direction":"internal","channel":"note"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Counting before and after proves that the call sent exactly one request, so last() below
        // is surely the one it caused.
        const qsizetype before = backend.requests().size();
        c.call();
        ASSERT_EQ(backend.requests().size(), before + 1);
        const RecordedRequest& request = backend.requests().last();
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.rawPath, c.rawPath);
        EXPECT_THAT(jsonOf(request.body), JsonIs(c.body));
    }
    // This exact path takes effect over the prefix registered above, which would have answered
    // 200. The 422 must reach the caller as an exception.
    backend.on("POST", u"/api/v1/complaints/c2/transition"_s).reply(422, R"({"message":"illegal transition"})");
    EXPECT_THROW(waitForTask(repository.transitionComplaint(u"c2"_s, u"close"_s, std::nullopt)), BackendApiException);
}
