/*
 * Runs FeedbackRepository against the fake HTTP backend that ShipmentBackendTest supplies and
 * checks both directions: the request a call puts on the wire, and the value or exception that
 * comes of a scripted answer. A test queues replies on a route, runs the repository's task to its
 * end with waitForTask, then looks at the result or at the recorded requests. Replies chained on
 * one route are given out in that order and the last one repeats, so the calls in a test must
 * follow the order of its replies. An exception thrown inside a task comes out of waitForTask,
 * which is how the failure cases are caught.
 */
#include "features/feedback/data/repositories/feedback_repository.h"

#include "core/network/laravel/backend_api_exception.h"
#include "core/network/laravel/laravel_path.h"
#include "core/utils/format_error.h"
#include "core/utils/type_error.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "support/json_assertions.h"

#include <gmock/gmock.h>
#include <functional>

using namespace tarvo;

namespace {

// The repository takes this as the current time. A record that arrives without its date, such as a
// history entry holding just new_status, gets it as createdAt, so a test can compare exactly
// instead of allowing for a running clock.
const QDateTime feedbackReadAt(QDate(2026, 3, 2), QTime(10, 0));

class FeedbackRepositoryTest : public ShipmentBackendTest {
protected:
    // The clock is passed in as a function, which is what makes the fallback date of a parsed
    // record predictable.
    FeedbackRepository repository{[] { return feedbackReadAt; }};

    // Builds an attachment of the given length filled with 'x'. The content plays no part in the
    // tests; the length does, both for file_size in the record and for the 5 MB limit.
    static PendingFeedbackAttachment file(const char* name, qsizetype bytes, const char* type = "image/png") {
        return {QString::fromUtf8(name), QByteArray(bytes, 'x'), QString::fromUtf8(type)};
    }
};

}  // namespace

// Goes through a table in which one row is one repository call and the exact request expected of
// it. The lambdas capture by reference and run later in the loop, so whatever they use must live
// to the end of the test.
TEST_F(FeedbackRepositoryTest, EachCallSendsItsExactRequest) {
    // The empty data object is enough for all the calls in the table to finish without throwing,
    // so the loop can look at requests alone and needs no route of its own for a row.
    backend.onPrefix("*", u"/"_s).reply(200, R"({"data":{}})");
    const FeedbackFilterState initial;
    // The path and query are compared as raw text, so percent-encoding and the order of the
    // parameters count. The body is compared as JSON, where key order and spacing do not.
    struct Case {
        const char* name;
        std::function<void()> call;
        const char* method;
        const char* rawPath;
        const char* body;  // none for a request without a JSON body
        const char* query;
    };
    // Texts a person types, such as titles, descriptions and comments, are expected trimmed, while
    // a section slug goes out as given: " Title " becomes "Title" but " hr " keeps its spaces. Ids
    // are encoded as one path segment, so "s/1?x" becomes "s%2F1%3Fx" and can neither add a
    // segment nor start a query.
    const Case cases[] = {
        {"the initial board still sends its scope and sort", [&] { waitForTask(repository.listSuggestions(initial)); },
         "GET", "/api/v1/feedback/suggestions", nullptr, "page=1&per_page=20&sort=most_voted&scope=all"},
        {"a full filter, the search trimmed",
         [&] {
             // The four fixed parameters come first and the optional ones follow in a set order:
             // q, type, section, status. The enum values travel in snake case, so bugReport is
             // sent as bug_report.
             waitForTask(repository.listSuggestions(initial.copyWith({.searchQuery = u" label "_s,
                                                                      .type = SuggestionType::bugReport,
                                                                      .sectionSlug = u"branches"_s,
                                                                      .status = SuggestionStatus::planned,
                                                                      .scope = SuggestionScopeFilter::mine,
                                                                      .sort = SuggestionSortOrder::newest,
                                                                      .page = 3})));
         },
         "GET", "/api/v1/feedback/suggestions", nullptr,
         "page=3&per_page=20&sort=newest&scope=mine&q=label&type=bug_report&section=branches&status=planned"},
        {"a blank search and an empty module send neither",
         [&] { waitForTask(repository.listSuggestions(initial.copyWith({.searchQuery = u"  "_s, .sectionSlug = u""_s}))); },
         "GET", "/api/v1/feedback/suggestions", nullptr, "page=1&per_page=20&sort=most_voted&scope=all"},
        {"a detail, its id one segment", [&] { waitForTask(repository.getSuggestionDetail(u"s/1?x"_s)); }, "GET",
         "/api/v1/feedback/suggestions/s%2F1%3Fx", nullptr, ""},
        {"similar titles, trimmed", [&] { waitForTask(repository.findSimilarSuggestions(u"  print  "_s)); }, "GET",
         "/api/v1/feedback/suggestions/similar", nullptr, "q=print"},
        {"my bug reports", [&] { waitForTask(repository.listBugReports(true)); }, "GET", "/api/v1/feedback/bug-reports",
         nullptr, "mine_only=true"},
        {"every bug report", [&] { waitForTask(repository.listBugReports(false)); }, "GET",
         "/api/v1/feedback/bug-reports", nullptr, ""},
        {"a bug report", [&] { waitForTask(repository.getBugReportDetail(u"b 1"_s)); }, "GET",
         "/api/v1/feedback/bug-reports/b%201", nullptr, ""},
        {"the roadmap", [&] { waitForTask(repository.getRoadmap()); }, "GET", "/api/v1/feedback/roadmap", nullptr, ""},
        {"the changelog", [&] { waitForTask(repository.getChangelog()); }, "GET", "/api/v1/feedback/changelog", nullptr, ""},
        {"the modules", [&] { waitForTask(repository.getCategories()); }, "GET", "/api/v1/feedback/categories", nullptr, ""},
        {"the counts", [&] { waitForTask(repository.getAdminKpis()); }, "GET", "/api/v1/admin/feedback/kpis", nullptr, ""},
        {"a suggestion without files",
         [&] { waitForTask(repository.createSuggestion(u" Title "_s, u" Desc "_s, SuggestionType::improvement, u" hr "_s, {})); },
         "POST", "/api/v1/feedback/suggestions",
         R"({"title":"Title","description":"Desc","type":"improvement","section_slug":" hr "})", ""},
        {"a comment without a parent", [&] { waitForTask(repository.addComment(u"s1"_s, u" Hi "_s, false, std::nullopt)); },
         "POST", "/api/v1/feedback/suggestions/s1/comments", R"({"body":"Hi","is_official":false})", ""},
        {"an official reply", [&] { waitForTask(repository.addComment(u"s1"_s, u"Yes"_s, true, u"c9"_s)); }, "POST",
         "/api/v1/feedback/suggestions/s1/comments", R"({"body":"Yes","parent_id":"c9","is_official":true})", ""},
        {"a vote", [&] { waitForTask(repository.toggleVote(u"s#1"_s)); }, "POST", "/api/v1/feedback/suggestions/s%231/vote",
         "{}", ""},
        {"a follow", [&] { waitForTask(repository.toggleFollow(u"s1"_s)); }, "POST", "/api/v1/feedback/suggestions/s1/follow",
         "{}", ""},
        {"a bug report with empty steps and nothing left of its context",
         [&] {
             // Steps that are blank after trimming are left out of the body instead of being sent
             // as empty text. The session_id entry is dropped from the context, yet
             // technical_context itself still goes out as an empty object.
             waitForTask(repository.createBugReport({.title = u" Crash "_s,
                                                     .description = u" On print "_s,
                                                     .stepsToReproduce = u"  "_s,
                                                     .severity = FeedbackPriority::high,
                                                     .sectionSlug = u"shipments"_s,
                                                     .technicalContext = {{u"session_id"_s, u"abc"_s}}}));
         },
         "POST", "/api/v1/feedback/bug-reports",
         R"({"title":"Crash","description":"On print","severity":"high","section_slug":"shipments","technical_context":{}})",
         ""},
        {"a bug report with every text",
         [&] {
             // No severity is given here, so the default of medium is sent. The context key " OS "
             // arrives as "os", which shows that keys are trimmed and put in lower case.
             waitForTask(repository.createBugReport({.title = u"T"_s,
                                                     .description = u"D"_s,
                                                     .stepsToReproduce = u" 1 "_s,
                                                     .expectedResult = u" 2 "_s,
                                                     .actualResult = u" 3 "_s,
                                                     .sectionSlug = u"general"_s,
                                                     .technicalContext = {{u" OS "_s, u"windows"_s}}}));
         },
         "POST", "/api/v1/feedback/bug-reports",
         R"({"title":"T","description":"D","steps_to_reproduce":"1","expected_result":"2","actual_result":"3",
             "severity":"medium","section_slug":"general","technical_context":{"os":"windows"}})",
         ""},
        {"a follow-up without its author", [&] { waitForTask(repository.addBugReportMessage(u"b1"_s, u" More "_s, u"Nour"_s)); },
         "POST", "/api/v1/feedback/bug-reports/b1/messages", R"({"body":"More"})", ""},
        {"a moderation without a response sends nulls",
         [&] {
             // Unlike the creating calls, an update names all of its fields: an optional that is
             // not set is sent as null, not left out.
             waitForTask(repository.adminUpdateSuggestion(u"s1"_s, {.status = SuggestionStatus::planned,
                                                                    .priority = FeedbackPriority::high,
                                                                    .isPinned = true}));
         },
         "PATCH", "/api/v1/admin/feedback/suggestions/s1",
         R"({"status":"planned","priority":"high","official_response":null,"rejection_reason":null,"is_pinned":true,
             "roadmap_stage":null})",
         ""},
        {"a moderation sends its texts unchanged",
         [&] {
             // These texts are not trimmed, and an empty string stays distinct from null. Status
             // and priority are not optional: left unset they go out as new and medium, so a
             // caller that means to keep the present values has to fill them in.
             waitForTask(repository.adminUpdateSuggestion(
                 u"s1"_s, {.officialResponse = u" Soon "_s, .rejectionReason = u""_s, .roadmapStage = u"planned"_s}));
         },
         "PATCH", "/api/v1/admin/feedback/suggestions/s1",
         R"({"status":"new","priority":"medium","official_response":" Soon ","rejection_reason":"","is_pinned":false,
             "roadmap_stage":"planned"})",
         ""},
        {"a bug report triage",
         [&] {
             // The same rule as for suggestions: official_response was not set and is sent as null
             // beside the notes that were.
             waitForTask(repository.adminUpdateBugReport(
                 u"b1"_s, {.status = BugReportStatus::fixed, .severity = FeedbackPriority::critical, .adminNotes = u"n"_s}));
         },
         "PATCH", "/api/v1/admin/feedback/bug-reports/b1",
         R"({"status":"fixed","severity":"critical","official_response":null,"admin_notes":"n"})", ""},
        {"a merge", [&] { waitForTask(repository.adminMergeDuplicate(u"s1"_s, u"s2"_s, u" same "_s)); }, "POST",
         "/api/v1/admin/feedback/suggestions/s1/merge", R"({"target_id":"s2","reason":"same"})", ""},
        {"a release without build or summary",
         [&] {
             // A missing build number and a summary of spaces are both left out of the body. The
             // items are passed on as the caller built them.
             waitForTask(repository.adminPublishChangelog(u" 1.2.0 "_s, std::nullopt, u" Title "_s, u"  "_s,
                                                          Json::parse(R"([{"item_type":"bug_fix","title":"x"}])")));
         },
         "POST", "/api/v1/admin/feedback/changelog",
         R"({"version":"1.2.0","title":"Title","items":[{"item_type":"bug_fix","title":"x"}]})", ""},
        {"a release with both",
         [&] { waitForTask(repository.adminPublishChangelog(u"1.2.0"_s, 96, u"T"_s, u" S "_s, Json::array())); }, "POST",
         "/api/v1/admin/feedback/changelog", R"({"version":"1.2.0","build_number":96,"title":"T","summary":"S","items":[]})",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The backend keeps its record across the rows, so the count before the call is what tells
        // this row's request from the earlier ones.
        const qsizetype before = backend.requests().size();
        c.call();
        // Exactly one request may be added. Asserting this first also guards last(), which would
        // otherwise show the previous row's request, or fail on an empty list.
        ASSERT_EQ(backend.requests().size(), before + 1);
        const RecordedRequest& request = backend.requests().last();
        EXPECT_EQ(request.method, c.method);
        EXPECT_EQ(request.rawPath, c.rawPath);
        // A null body skips the check, as in the GET rows. A POST that carries no data, such as a
        // vote, is still expected to send "{}".
        if (c.body) EXPECT_THAT(jsonOf(request.body), JsonIs(c.body));
        EXPECT_EQ(request.rawQueryString, c.query);
        EXPECT_FALSE(request.headers.contains("Idempotency-Key"));
    }
    // Dots are not changed by percent-encoding, so ".." would still mean the parent path in an
    // address. The call throws instead of encoding it.
    EXPECT_THROW(waitForTask(repository.toggleVote(u".."_s)), InvalidPathSegment);
    // An empty id would leave the path ending at the collection, so it is refused too.
    EXPECT_THROW(waitForTask(repository.adminUpdateSuggestion(u""_s, {})), InvalidPathSegment);
}

// Shows how forgiving the reading of a board page is. The answer may sit under "data" or stand
// bare, entries that are not objects are dropped (of {"id":"a"}, 7 and "x" one remains), and a
// page sent as "2" is read as 2. For has_more nothing but a true boolean counts: "true" and 1 both
// give false.
TEST_F(FeedbackRepositoryTest, BoardAnswersInTheirShapes) {
    // Page 4 appears in none of the answers, so a result of 4 can come just from the request: it
    // is the fallback when the answer has no readable page.
    const FeedbackFilterState onPage4 = FeedbackFilterState().copyWith({.page = 4});
    struct Case {
        const char* answer;
        qsizetype count;
        int page;
        bool hasMore;
    };
    const Case cases[] = {
        {R"({"data":{"items":[{"id":"a"},{"id":"b"}],"page":2,"has_more":true}})", 2, 2, true},
        {R"({"items":[{"id":"a"},{"id":"b"}],"page":2,"has_more":true})", 2, 2, true},
        {R"({"items":[{"id":"a"},7,"x"],"page":"2","has_more":"true"})", 1, 2, false},
        {R"({"page":"two","has_more":1})", 0, 4, false},
        {R"({"data":[{"id":"a"}]})", 0, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // The route is shared by all the rows, so clear() drops the reply of the row before and
        // this one's answer is the one given.
        backend.on("GET", u"/api/v1/feedback/suggestions"_s).clear().reply(200, c.answer);
        const SuggestionsPageResult page = waitForTask(repository.listSuggestions(onPage4));
        EXPECT_EQ(page.suggestions.size(), c.count);
        EXPECT_EQ(page.page, c.page);
        EXPECT_EQ(page.hasMore, c.hasMore);
    }
}

// A missing or null part of a detail reads as empty, but a part of the wrong kind throws
// TypeError. This is stricter than the board and the roadmap, which turn a wrong kind into an
// empty list.
TEST_F(FeedbackRepositoryTest, DetailsReadTheirListsAndRefuseWrongKinds) {
    // Four replies for the four calls below: a full detail, one with nulls, one whose suggestion
    // is a string, and one whose comments are an object instead of a list.
    backend.on("GET", u"/api/v1/feedback/suggestions/s1"_s)
        .reply(200, R"({"data":{"suggestion":{"id":"s1","title":"T"},
                        "comments":[{"id":"c1","parent_id":"c0","body":"hi"},5],
                        "attachments":[{"file_path":"p/a.pdf","mime_type":"application/pdf"}],
                        "status_history":[{"new_status":"planned"}]}})")
        .reply(200, R"({"suggestion":null,"comments":null})")
        .reply(200, R"({"suggestion":"s1"})")
        .reply(200, R"({"comments":{"id":"c1"}})");
    const FeedbackSuggestionDetail detail = waitForTask(repository.getSuggestionDetail(u"s1"_s));
    EXPECT_EQ(detail.suggestion.title, u"T"_s);
    // Two entries were sent, but 5 is not an object and is skipped without failing the rest. The
    // size is asserted before the index is used.
    ASSERT_EQ(detail.comments.size(), 1);
    EXPECT_EQ(detail.comments[0].parentId, u"c0"_s);
    ASSERT_EQ(detail.attachments.size(), 1);
    // The answer has no file_name. The name falls back to the fixed word "attachment" and is not
    // worked out from the path "p/a.pdf".
    EXPECT_EQ(detail.attachments[0].fileName, u"attachment"_s);
    ASSERT_EQ(detail.statusHistory.size(), 1);
    // The history entry has no date, so it takes the time of the repository's clock.
    EXPECT_EQ(detail.statusHistory[0].createdAt, feedbackReadAt);
    // Null counts as absent: the suggestion is a default one with an empty id, and no exception is
    // thrown.
    const FeedbackSuggestionDetail empty = waitForTask(repository.getSuggestionDetail(u"s1"_s));
    EXPECT_EQ(empty.suggestion.id, u""_s);
    EXPECT_TRUE(empty.comments.isEmpty());
    EXPECT_THROW(waitForTask(repository.getSuggestionDetail(u"s1"_s)), TypeError);
    EXPECT_THROW(waitForTask(repository.getSuggestionDetail(u"s1"_s)), TypeError);

    // The same two rules for bug reports, here with an answer that has no "data" around it.
    backend.on("GET", u"/api/v1/feedback/bug-reports/b1"_s)
        .reply(200, R"({"bug_report":{"id":"b1"},"messages":[{"body":"m","is_staff":true}]})")
        .reply(200, R"({"messages":"none"})");
    const BugReportDetail report = waitForTask(repository.getBugReportDetail(u"b1"_s));
    EXPECT_EQ(report.bugReport.id, u"b1"_s);
    ASSERT_EQ(report.messages.size(), 1);
    EXPECT_TRUE(report.messages[0].isStaff);
    EXPECT_THROW(waitForTask(repository.getBugReportDetail(u"b1"_s)), TypeError);
}

// Both reads are helpers for a form, so a failure gives a usable value instead of an exception: an
// empty list for similar titles, the built-in modules for categories.
TEST_F(FeedbackRepositoryTest, SimilarTitlesAndModulesSwallowEveryFailure) {
    // The length is measured after trimming: " ab  " has five characters but counts as two, and
    // three are needed, as "abc" below shows.
    EXPECT_TRUE(waitForTask(repository.findSimilarSuggestions(u" ab  "_s)).isEmpty());
    EXPECT_TRUE(backend.requests().isEmpty()) << "two characters send nothing";

    backend.on("GET", u"/api/v1/feedback/suggestions/similar"_s)
        .reply(200, R"({"data":[{"id":"s1"},{"id":"s2"}]})")
        .reply(500, R"({"message":"down"})");
    EXPECT_EQ(waitForTask(repository.findSimilarSuggestions(u"abc"_s)).size(), 2);
    EXPECT_TRUE(waitForTask(repository.findSimilarSuggestions(u"abc"_s)).isEmpty());

    // An empty list and a 503 lead to the same built-in modules. A list with at least one entry is
    // taken as it is, even when that entry is inactive.
    backend.on("GET", u"/api/v1/feedback/categories"_s)
        .reply(200, R"({"data":[]})")
        .reply(200, R"({"data":[{"slug":"custom","is_active":false}]})")
        .reply(503, R"({"message":"down"})");
    EXPECT_EQ(waitForTask(repository.getCategories()), FeedbackCategory::builtIn());
    const QList<FeedbackCategory> one = waitForTask(repository.getCategories());
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one[0].slug, u"custom"_s) << "kept though inactive";
    EXPECT_EQ(waitForTask(repository.getCategories()), FeedbackCategory::builtIn());
}

// The same fallbacks when no HTTP answer comes at all, as opposed to an answer with an error
// status.
TEST_F(FeedbackRepositoryTest, SimilarTitlesAgainstAnUnreachableBackendGiveNothing) {
    FakeBackend gone;
    std::shared_ptr<LaravelTarvoBackend> goneClient;
    // From here the repository talks to the second fake. It and its client are locals of the test,
    // so both calls have to finish before the test returns.
    useBackend(gone, goneClient);
    gone.setDefaultReply(FakeReply::dropped());
    EXPECT_TRUE(waitForTask(repository.findSimilarSuggestions(u"label printing"_s)).isEmpty());
    // The number of built-in modules, so adding or removing one means changing it here.
    EXPECT_EQ(waitForTask(repository.getCategories()).size(), 13);
}

// A stage that is missing, or is not a list, reads as empty: "in_progress" is a string here and
// "completed" is absent. The stray "x" among the planned ones is skipped.
TEST_F(FeedbackRepositoryTest, TheRoadmapAlwaysHoldsItsThreeStages) {
    backend.on("GET", u"/api/v1/feedback/roadmap"_s)
        .reply(200, R"({"data":{"planned":[{"id":"p1"},"x"],"in_progress":"none"}})");
    const FeedbackRoadmap roadmap = waitForTask(repository.getRoadmap());
    ASSERT_EQ(roadmap.planned.size(), 1);
    EXPECT_EQ(roadmap.planned[0].id, u"p1"_s);
    EXPECT_TRUE(roadmap.inProgress.isEmpty());
    EXPECT_TRUE(roadmap.completed.isEmpty());
}

// Files are uploaded first because the record has to name the paths the uploads return. A failing
// upload therefore leaves no record behind, though files sent before it have already gone up.
TEST_F(FeedbackRepositoryTest, FilesGoUpOneAfterAnotherBeforeTheRecordAndATooLargeOneStopsTheRest) {
    int uploads = 0;
    // Numbering the paths by arrival ties a file to its upload: the first request gets "fb/1", the
    // second "fb/2", and the record must pair them with the same files.
    backend.on("POST", u"/api/v1/storage/feedback_attachments/upload"_s).answerWith([&](const RecordedRequest&) {
        return FakeReply(200, QByteArray("{\"data\":{\"path\":\"fb/") + QByteArray::number(++uploads) + "\"}}");
    });
    backend.on("POST", u"/api/v1/feedback/suggestions"_s).reply(201, R"({"data":{"id":"new-1"}})");

    const QString id = waitForTask(repository.createSuggestion(
        u"Title"_s, u"Description"_s, SuggestionType::featureRequest, u"general"_s,
        {file("a.png", 10), file("b.pdf", 20, "application/pdf")}));
    EXPECT_EQ(id, u"new-1"_s);
    ASSERT_EQ(backend.requests().size(), 3);
    EXPECT_TRUE(backend.requests()[0].body.contains("a.png"));
    EXPECT_TRUE(backend.requests()[1].body.contains("b.pdf"));
    EXPECT_FALSE(backend.requests()[0].headers.contains("X-Request-ID"));
    // file_path comes from the answers to the uploads; the name, type and size come from the
    // attachments themselves.
    EXPECT_THAT(jsonOf(backend.requests()[2].body)["attachments"],
                JsonIs(R"([{"file_name":"a.png","file_path":"fb/1","mime_type":"image/png","file_size":10},
                           {"file_name":"b.pdf","file_path":"fb/2","mime_type":"application/pdf","file_size":20}])"));

    // The message checked below is translated, so the language is fixed before the call.
    AppLocaleRegistry::update(u"en"_s);
    try {
        // The second file is 5242881 bytes, one more than the limit. The size is checked when a
        // file's turn comes and not for the whole list beforehand, so a.png is uploaded before
        // b.png stops the run and c.png is not reached.
        waitForTask(repository.createSuggestion(u"T"_s, u"D"_s, SuggestionType::featureRequest, u"general"_s,
                                                {file("a.png", 10), file("b.png", 5 * 1024 * 1024 + 1), file("c.png", 10)}));
        FAIL() << "a file too large must stop the creation";
    } catch (const FormatError& error) {
        EXPECT_STREQ(error.what(), "File size exceeds the maximum limit (5 MB).");
    }
    // Three requests from the first creation plus the upload of a.png make four.
    ASSERT_EQ(backend.requests().size(), 4) << "only the first file went up, and nothing was created";
    EXPECT_EQ(backend.requestsTo("POST", u"/api/v1/feedback/suggestions"_s).size(), 1);

    backend.on("POST", u"/api/v1/storage/feedback_attachments/upload"_s).answerWith([](const RecordedRequest&) {
        return FakeReply(500, "no room");
    });
    // Just the fact of a failure is pinned here, not its type. What matters is the next check,
    // that the report is not sent.
    EXPECT_ANY_THROW(waitForTask(repository.createBugReport({.title = u"T"_s, .attachments = {file("a.png", 10)}})));
    EXPECT_TRUE(backend.requestsTo("POST", u"/api/v1/feedback/bug-reports"_s).isEmpty());
}

// An id may arrive as a number and is turned into text, 77 into "77". An accepted creation whose
// answer has no id gives an empty string and not an exception, so a caller cannot take the id for
// granted.
TEST_F(FeedbackRepositoryTest, CreatedIdsAndFailures) {
    backend.on("POST", u"/api/v1/feedback/bug-reports"_s).reply(201, R"({"id":77})").reply(201, R"({"message":"ok"})");
    EXPECT_EQ(waitForTask(repository.createBugReport({.title = u"T"_s})), u"77"_s);
    EXPECT_EQ(waitForTask(repository.createBugReport({.title = u"T"_s})), u""_s);

    // The other reads and writes pass their failures on, in contrast to similar titles and
    // categories.
    backend.on("GET", u"/api/v1/feedback/changelog"_s).reply(500, R"({"message":"down"})");
    EXPECT_THROW(waitForTask(repository.getChangelog()), BackendApiException);
    backend.on("POST", u"/api/v1/feedback/suggestions/s1/vote"_s).reply(403, R"({"message":"no"})");
    EXPECT_THROW(waitForTask(repository.toggleVote(u"s1"_s)), BackendApiException);
}

// An address that is already complete is handed back, while a storage path is exchanged for a
// signed one by a request.
TEST_F(FeedbackRepositoryTest, AttachmentAddressesOpenAsGivenOrSigned) {
    backend.on("GET", u"/api/v1/storage/feedback_attachments/sign"_s).reply(200, R"({"data":{"url":"https://cdn.test/s"}})");
    EXPECT_EQ(waitForTask(repository.resolveAttachmentUrl(u"https://files.test/a.png"_s)), u"https://files.test/a.png"_s);
    EXPECT_TRUE(backend.requests().isEmpty()) << "a full address makes no request";
    EXPECT_EQ(waitForTask(repository.resolveAttachmentUrl(u"fb/1/a.png"_s)), u"https://cdn.test/s"_s);
    // Starting with the letters "http" is not enough to pass for a full address, so this path is
    // signed like any other.
    EXPECT_EQ(waitForTask(repository.resolveAttachmentUrl(u"httpfake/a.png"_s)), u"https://cdn.test/s"_s);
    ASSERT_EQ(backend.requests().size(), 2);
    // The path travels as a query value, so its slashes are encoded as %2F.
    EXPECT_EQ(backend.requests()[0].rawQueryString, "path=fb%2F1%2Fa.png&expires=3600");
}
