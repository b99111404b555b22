/*
 * Checks the repository that reads follow-up summaries, shipments and branch assignments and saves
 * the branches a person follows. The first test fixes the wire format of the requests, the second
 * how answers are read and when they are refused, the third that backend errors reach the caller.
 * A call returns a task, which the tests wait for, so an exception raised inside it surfaces at
 * that wait. Table cases wrap the call in a function, so that calls with different result types
 * fit one loop.
 */
#include "features/branches/data/repositories/employee_followup_repository.h"

#include "features/shipment/shipment_backend_fixture.h"

#include "core/network/laravel/backend_api_exception.h"
#include "core/utils/format_error.h"
#include "core/utils/type_error.h"
#include "support/json_assertions.h"

#include <functional>

using namespace tarvo;

namespace {

using Query = QList<std::pair<QString, QString>>;

// GoogleTest builds a new fixture for each test, so the repository, the routes and the recorded
// requests start afresh.
class EmployeeFollowupRepositoryTest : public ShipmentBackendTest {
protected:
    EmployeeFollowupRepository repository;
};

}  // namespace

TEST_F(EmployeeFollowupRepositoryTest, EachCallSendsItsRequestWithOnlyTheFiltersThatCarryAValue) {
    // The answer carries both lists because the shipments are read from "rows" while the summary
    // and the assignments are read from "data". One prefix route can then serve all the reads in
    // the table.
    backend.onPrefix("GET", u"/api/v1/followup/"_s).reply(200, R"({"data":[],"rows":[]})");
    backend.onPrefix("PUT", u"/api/v1/followup/"_s).reply(200, R"({"ok":true})");
    // The raw path is compared still encoded, which shows that "p/1?x" stays one segment as
    // p%2F1%3Fx. The query is compared as decoded pairs, in order, so a search holding &, =, # and
    // + has to come back whole as one value. A null body means the body is not checked.
    const struct {
        const char* name;
        std::function<void()> call;
        const char* method;
        const char* rawPath;
        Query query;
        const char* body;
    } cases[] = {
        {"summary",
         [&] { waitForTask(repository.fetchMyFollowupSummary()); },
         "GET",
         "/api/v1/followup/summary",
         {},
         nullptr},
        {"shipments without filters",
         [&] { waitForTask(repository.fetchFollowupShipments(7, std::nullopt, std::nullopt)); },
         "GET",
         "/api/v1/followup/shipments",
         {{u"hub_id"_s, u"7"_s}, {u"limit"_s, u"200"_s}},
         nullptr},
        {"blank search and empty statuses are left out",
         [&] { waitForTask(repository.fetchFollowupShipments(7, u"   "_s, QStringList())); },
         "GET",
         "/api/v1/followup/shipments",
         {{u"hub_id"_s, u"7"_s}, {u"limit"_s, u"200"_s}},
         nullptr},
        {"statuses joined, search trimmed and encoded",
         [&] {
             // The statuses travel as one comma-joined value, and the search is trimmed at its
             // ends while its inner space stays.
             waitForTask(repository.fetchFollowupShipments(7, u"  a&b=c #1+ "_s, QStringList{u"lost"_s, u"damaged"_s}));
         },
         "GET",
         "/api/v1/followup/shipments",
         {{u"hub_id"_s, u"7"_s}, {u"limit"_s, u"200"_s}, {u"statuses"_s, u"lost,damaged"_s}, {u"q"_s, u"a&b=c #1+"_s}},
         nullptr},
        {"assignments of an id that is one segment",
         [&] { waitForTask(repository.fetchFollowupHubIds(u"p/1?x"_s)); },
         "GET",
         "/api/v1/followup/assignments/p%2F1%3Fx",
         {},
         nullptr},
        {"saving the full set",
         [&] {
             // The save replaces the set, so the body lists the full selection. An empty selection
             // still sends "hub_ids" as an empty list, and the reason goes out as an explicit null
             // when none is given.
             waitForTask(repository.setFollowupBranches({3, 9}, u"p1"_s));
         },
         "PUT",
         "/api/v1/followup/assignments/p1",
         {},
         R"({"hub_ids":[3,9],"reason":null})"},
        {"saving no branches sends an empty list",
         [&] { waitForTask(repository.setFollowupBranches({}, u"p1"_s)); },
         "PUT",
         "/api/v1/followup/assignments/p1",
         {},
         R"({"hub_ids":[],"reason":null})"},
    };
    qsizetype sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.call();
        // The requests pile up on one backend, so the expected count grows by one per case. The
        // assertion stops the test if a call sent nothing or sent twice, since the last request
        // would then not be the one to compare.
        ASSERT_EQ(backend.requests().size(), ++sent);
        const RecordedRequest& request = backend.requests().last();
        EXPECT_EQ(request.method, QByteArray(c.method));
        EXPECT_EQ(request.rawPath, QByteArray(c.rawPath));
        EXPECT_EQ(request.query, c.query);
        if (c.body) EXPECT_THAT(request.body, JsonIs(c.body));
    }
}

TEST_F(EmployeeFollowupRepositoryTest, RepliesKeepTheirObjectsInOrderAndAMissingListIsAFormatError) {
    // Of the five entries, 7, "x" and null are dropped without an error, which leaves the two
    // objects in the order sent.
    backend.on("GET", u"/api/v1/followup/summary"_s)
        .reply(200, R"({"data":[{"hub_id":2,"hub_name":"B"},7,"x",null,{"hub_id":1}]})");
    backend.on("GET", u"/api/v1/followup/shipments"_s).reply(200, R"({"rows":[{"id":"s2"},{"id":"s1"}]})");
    // A whole number written as 2.0 is accepted as the id 2.
    backend.on("GET", u"/api/v1/followup/assignments/p1"_s).reply(200, R"({"data":[4,2.0,9]})");
    const QList<Json> summary = waitForTask(repository.fetchMyFollowupSummary());
    ASSERT_EQ(summary.size(), 2);
    EXPECT_EQ(summary[0]["hub_name"], "B");
    EXPECT_EQ(summary[1]["hub_id"], 1);
    const QList<Json> rows = waitForTask(repository.fetchFollowupShipments(1, std::nullopt, std::nullopt));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0]["id"], "s2");
    EXPECT_EQ(waitForTask(repository.fetchFollowupHubIds(u"p1"_s)), (QList<qint64>{4, 2, 9}));

    // These answers are valid JSON with the list absent, under the other endpoint's key or of
    // another type. They must not read as an empty list, since the caller could not tell that from
    // a person with nothing to follow.
    const struct {
        const char* name;
        const char* path;
        const char* answer;
        std::function<void()> call;
        const char* message;
    } broken[] = {
        {"summary without data", "/api/v1/followup/summary", R"({"rows":[]})",
         [&] { waitForTask(repository.fetchMyFollowupSummary()); }, "Invalid follow-up summary"},
        {"summary data as an object", "/api/v1/followup/summary", R"({"data":{"hub_id":1}})",
         [&] { waitForTask(repository.fetchMyFollowupSummary()); }, "Invalid follow-up summary"},
        {"shipments without rows", "/api/v1/followup/shipments", R"({"data":[]})",
         [&] { waitForTask(repository.fetchFollowupShipments(1, std::nullopt, std::nullopt)); },
         "Invalid follow-up shipments"},
        {"assignments as text", "/api/v1/followup/assignments/p1", R"({"data":"1,2"})",
         [&] { waitForTask(repository.fetchFollowupHubIds(u"p1"_s)); }, "Invalid follow-up assignments"},
    };
    for (const auto& c : broken) {
        SCOPED_TRACE(c.name);
        // The route still holds the good answer from above, or the one of the previous case, so it
        // is cleared before the broken one is set.
        backend.on("GET", QString::fromUtf8(c.path)).clear().reply(200, c.answer);
        try {
            c.call();
            // Reached only when the read returned normally. An exception of another type is not
            // caught here and fails the test by leaving it.
            ADD_FAILURE() << "the read did not fail";
        } catch (const FormatError& failure) {
            EXPECT_STREQ(failure.what(), c.message);
        }
    }
    // One wrong element fails the whole read, unlike the summary, where stray entries are skipped.
    // It raises a TypeError because the list is there and an id inside it is text.
    backend.on("GET", u"/api/v1/followup/assignments/p1"_s).clear().reply(200, R"({"data":[1,"2"]})");
    EXPECT_THROW(waitForTask(repository.fetchFollowupHubIds(u"p1"_s)), TypeError);
}

TEST_F(EmployeeFollowupRepositoryTest, BackendFailuresPassThroughUnchanged) {
    // A read and a write are both checked, so neither path may turn an HTTP failure into an empty
    // result or a FormatError.
    backend.on("GET", u"/api/v1/followup/summary"_s).reply(500, R"({"message":"boom"})");
    backend.on("PUT", u"/api/v1/followup/assignments/p1"_s).reply(403, R"({"message":"no"})");
    EXPECT_THROW(waitForTask(repository.fetchMyFollowupSummary()), BackendApiException);
    EXPECT_THROW(waitForTask(repository.setFollowupBranches({1}, u"p1"_s)), BackendApiException);
}
