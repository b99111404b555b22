/*
 * Drives the feedback providers against a fake backend and checks which requests they send and
 * which results reach a listener. Tests sign in first, register answers on `backend`, then read or
 * watch providers through the container that `signedIn` returns. The filter and the suggestions
 * page are separate providers: setting the filter makes a watched page read again. Requests are
 * counted because a further one is the visible sign that a page was fetched afresh.
 */
#include "features/feedback/presentation/providers/feedback_providers.h"

#include "features/branches/branch_workspace_fixture.h"
#include "features/feedback/data/repositories/feedback_repository.h"
#include "support/reply_gate.h"
#include "support/wait_until.h"

#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace tarvo;

namespace {

class FeedbackProvidersTest : public BranchWorkspaceTest {
protected:
    // The id marks the answer: it becomes the id of the only row, so a test can tell from the
    // shown suggestion which reply it came from.
    static QByteArray pageOf(const char* id) {
        return QByteArray(R"({"data":{"items":[{"id":")") + id + R"("}],"page":1,"has_more":false}})";
    }
    // Counts filtered and unfiltered reads alike, since the query string is not part of the path
    // compared.
    int boardReads() const { return int(backend.requestsTo("GET", u"/api/v1/feedback/suggestions"_s).size()); }
};

}  // namespace

TEST_F(FeedbackProvidersTest, AnAnswerForAnEarlierFilterIsNeverShown) {
    ProviderContainer& container = signedIn(branchUser(UserRole::merchant));
    ReplyGate gate;
    // The query picks the reply: a read with status=planned is answered at once, any other waits
    // for the gate. That makes the older answer arrive last.
    backend.onPattern("GET", u"/api/v1/feedback/suggestions"_s).answerWith([&](const RecordedRequest& request) {
        if (request.rawQueryString.contains("status=planned")) return FakeReply(200, pageOf("planned"));
        return FakeReply(200, pageOf("first")).heldBy(gate);
    });
    std::optional<AsyncValue<SuggestionsPageResult>> shown;
    QList<QString> seen;
    // Keeps the id of each non-empty page handed to the listener, so a late "first" would be
    // caught even if another value replaced it.
    auto subscription = container.watch(suggestionsPageProvider, [&](const AsyncValue<SuggestionsPageResult>& value) {
        shown = value;
        if (value.hasValue() && !value.value().suggestions.isEmpty()) seen << value.value().suggestions[0].id;
    });
    // The filter may change only once the unfiltered request is out; otherwise there might be no
    // earlier answer to arrive late.
    ASSERT_TRUE(backend.waitForRequest(1));
    container.read(feedbackFilterStateProvider.notifier())
        .set(FeedbackFilterState().copyWith({.status = SuggestionStatus::planned}));
    ASSERT_TRUE(waitUntil([&] { return shown && shown->hasValue(); }));
    gate.release();
    ASSERT_TRUE(waitUntil([&] { return backend.requests().size() == 2; }));
    // Something that must not happen cannot be waited for, so a fixed pause gives the released
    // answer time to come through.
    QTest::qWait(100);
    EXPECT_EQ(seen, QList<QString>{u"planned"_s});
    EXPECT_EQ(shown->value().suggestions[0].id, u"planned"_s);
}

TEST_F(FeedbackProvidersTest, TheFilterOutlivesTheBoardAndItsPageIsReadAgain) {
    ProviderContainer& container = signedIn(branchUser(UserRole::merchant));
    backend.on("GET", u"/api/v1/feedback/suggestions"_s).reply(200, pageOf("a"));
    const FeedbackFilterState planned = FeedbackFilterState().copyWith({.status = SuggestionStatus::planned});
    {
        // The subscription ends with this block, so nothing watches the page when it is released
        // below.
        auto subscription = container.watch(suggestionsPageProvider, [](const auto&) {});
        container.read(feedbackFilterStateProvider.notifier()).set(planned);
        // One read without a filter, then one for the planned filter.
        ASSERT_TRUE(waitUntil([&] { return boardReads() == 2; }));
    }
    // Only the page is released. The third read must therefore take status=planned from the filter
    // that was kept.
    container.release(suggestionsPageProvider);
    EXPECT_EQ(container.read(feedbackFilterStateProvider), planned);
    EXPECT_EQ(waitForTask(container.read(suggestionsPageProvider.future())).suggestions[0].id, u"a"_s);
    EXPECT_EQ(boardReads(), 3) << "a dropped page is read afresh";
    EXPECT_TRUE(backend.requests().last().rawQueryString.contains("status=planned"));
}

TEST_F(FeedbackProvidersTest, ShortTitlesLookNothingUpAndDetailsAreReadAgainOnceReleased) {
    ProviderContainer& container = signedIn(branchUser(UserRole::admin));
    // Six characters as typed but two without the spaces: the lookup answers with an empty list
    // and sends nothing.
    EXPECT_TRUE(waitForTask(container.read(similarSuggestionsProvider(u" ab   "_s).future())).isEmpty());
    EXPECT_TRUE(backend.requests().isEmpty());

    backend.on("GET", u"/api/v1/feedback/suggestions/s1"_s).reply(200, R"({"suggestion":{"id":"s1"}})");
    EXPECT_EQ(waitForTask(container.read(suggestionDetailProvider(u"s1"_s).future())).suggestion.id, u"s1"_s);
    // The count of two below shows that the second read was not answered from the first one.
    container.release(suggestionDetailProvider(u"s1"_s));
    waitForTask(container.read(suggestionDetailProvider(u"s1"_s).future()));
    EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/feedback/suggestions/s1"_s).size(), 2);
}

TEST_F(FeedbackProvidersTest, EachReadCallsItsOwnRequest) {
    ProviderContainer& container = signedIn(branchUser(UserRole::platformOwner));
    backend.onPrefix("GET", u"/"_s).reply(200, R"({"data":[]})");
    waitForTask(container.read(myBugReportsProvider.future()));
    waitForTask(container.read(adminBugReportsProvider.future()));
    waitForTask(container.read(changelogProvider.future()));
    waitForTask(container.read(roadmapProvider.future()));
    waitForTask(container.read(feedbackAdminKpisProvider.future()));
    // The backend's list is empty here, so the 13 categories cannot come from its answer.
    EXPECT_EQ(waitForTask(container.read(feedbackCategoriesProvider.future())).size(), 13);
    QStringList sent;
    // Each read is awaited before the next starts, so the order sent is the order read. The two
    // bug report reads differ only in `mine_only=true`.
    for (const RecordedRequest& request : backend.requests())
        sent << QString::fromUtf8(request.rawPath + (request.rawQueryString.isEmpty() ? "" : "?" + request.rawQueryString));
    EXPECT_EQ(sent, (QStringList{u"/api/v1/feedback/bug-reports?mine_only=true"_s, u"/api/v1/feedback/bug-reports"_s,
                                 u"/api/v1/feedback/changelog"_s, u"/api/v1/feedback/roadmap"_s,
                                 u"/api/v1/admin/feedback/kpis"_s, u"/api/v1/feedback/categories"_s}));
}
