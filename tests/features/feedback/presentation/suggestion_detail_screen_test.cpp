/*
 * Exercises the details screen of suggestion s1: comments and replies, the merge note,
 * attachments, voting, following and failed loads. Tests register the details answer, open the
 * screen, act on widgets found by key, then compare the requests the backend recorded with what
 * the screen shows. Sending a comment goes through the screen's text box and post button, and
 * success both clears the box and reads the details again. Where nothing should happen, a short
 * fixed pause comes before the check.
 */
#include "features/feedback/presentation/screens/suggestion_detail_screen.h"

#include "core/widgets/buttons/app_button.h"
#include "core/widgets/text/themed_text.h"
#include "features/feedback/presentation/widgets/feedback_chip.h"
#include "features/feedback/presentation/widgets/upvote_button.h"
#include "feedback_screen_fixture.h"
#include "support/fake_link_opener.h"
#include "support/json_assertions.h"
#include "support/scoped_fake_platform.h"

#include <gmock/gmock.h>
#include <QtWidgets/QPlainTextEdit>

using namespace tarvo;

namespace {

inline const QString detailPath = u"/api/v1/feedback/suggestions/s1"_s;
inline const QString commentPath = u"/api/v1/feedback/suggestions/s1/comments"_s;

// Builds the whole details answer. `rest` is pasted in as raw JSON members after the suggestion,
// so it needs no outer braces and must not be empty: an empty text would leave a comma with
// nothing behind it, which is not valid JSON.
QByteArray detailAnswer(const char* suggestionExtra = "{}", const char* rest = R"("comments":[])") {
    return QByteArray(R"({"data":{"suggestion":)") + QByteArray::fromStdString(suggestionRow("s1", suggestionExtra).dump()) +
           "," + rest + "}}";
}

class SuggestionDetailScreenTest : public FeedbackScreenTest {
protected:
    SuggestionDetailScreen& open(QSize size = {1280, 1000}) { return show(new SuggestionDetailScreen(u"s1"_s), size); }
    // Replaces whatever the box holds and clicks post, but does not wait for the request. Callers
    // wait on `comments()` themselves, or pause when no request should go out.
    void comment(SuggestionDetailScreen& screen, const QString& text) {
        screen.commentBox()->setPlainText(text);
        click(shownByKey(&screen, u"suggestion_post"_s));
    }
    QList<RecordedRequest> comments() const { return backend.requestsTo("POST", commentPath); }
};

}  // namespace

TEST_F(SuggestionDetailScreenTest, CommentsGoOutTrimmedAndTooShortOnesStayHome) {
    signInAs(branchUser(UserRole::merchant));
    backend.on("GET", detailPath).reply(200, detailAnswer());
    backend.on("POST", commentPath).reply(201, R"({"data":{"id":"c9"}})");
    auto& screen = open();
    ASSERT_NE(shownByKey(&screen, u"suggestion_post"_s), nullptr);
    EXPECT_EQ(screen.findChild<QWidget*>(u"suggestion_post_official"_s), nullptr) << "only the owner posts for the team";
    // Without its spaces the first text has one character and the second none; both are too short.
    // The two letters of "ok" further down are enough.
    for (const QString& text : {u" a "_s, u"    "_s}) {
        comment(screen, text);
        // No request should follow, so there is no condition to wait for, only time to pass.
        QTest::qWait(30);
    }
    EXPECT_TRUE(comments().isEmpty());
    // The box still holds the last text tried, all four spaces of it.
    EXPECT_EQ(screen.commentBox()->toPlainText(), u"    "_s) << "nothing is said and nothing is lost";
    comment(screen, u"  ok  "_s);
    ASSERT_TRUE(waitUntil([&] { return comments().size() == 1; }));
    // The spaces around "ok" are gone, and with no reply target the body has no `parent_id` at
    // all.
    EXPECT_THAT(jsonOf(comments()[0].body), JsonIs(R"({"body":"ok","is_official":false})"));
    // The box is emptied only on success; the failure test further down shows the text staying.
    ASSERT_TRUE(waitUntil([&] { return screen.commentBox()->toPlainText().isEmpty() && !screen.isPosting(); }));
    EXPECT_TRUE(waitUntil([&] { return backend.requestsTo("GET", detailPath).size() == 2; })) << "read again in place";
}

TEST_F(SuggestionDetailScreenTest, TheOwnerPostsAsTheTeamWhileTheChipIsOn) {
    signInAs(branchUser(UserRole::platformOwner));
    backend.on("GET", detailPath).reply(200, detailAnswer());
    backend.on("POST", commentPath).reply(201, R"({"data":{"id":"c9"}})");
    auto& screen = open();
    // Turned on once, before both comments, and not touched again: the second one shows that
    // posting does not switch it off.
    click(shownByKey<FeedbackChip>(&screen, u"suggestion_post_official"_s));
    for (const QString& text : {u"first"_s, u"second"_s}) {
        // Counting from the number before the click lets the same wait serve both passes.
        const qsizetype before = comments().size();
        comment(screen, text);
        // The first post has to be finished before the second text goes in, so that the two do not
        // overlap.
        ASSERT_TRUE(waitUntil([&] { return comments().size() == before + 1 && !screen.isPosting(); }));
    }
    for (const RecordedRequest& sent : comments()) EXPECT_EQ(jsonOf(sent.body)["is_official"], true);
    EXPECT_TRUE(shownByKey<FeedbackChip>(&screen, u"suggestion_post_official"_s)->isSelected());
}

TEST_F(SuggestionDetailScreenTest, RepliesNameTheirTargetAndStandIndented) {
    signInAs(branchUser(UserRole::merchant));
    // The parent of c2 is not among the comments. Having a `parent_id` is enough to make it a
    // reply.
    backend.on("GET", detailPath)
        .reply(200, detailAnswer("{}", R"("comments":[{"id":"c1","author_name":"Mona","body":"First"},
                                                      {"id":"c2","parent_id":"gone","author_name":"Ali","body":"Reply",
                                                       "is_official":true}])"));
    backend.on("POST", commentPath).reply(201, R"({"data":{"id":"c9"}})");
    auto& screen = open();
    QWidget* first = shownByKey(&screen, u"suggestion_comment_c1"_s);
    QWidget* reply = shownByKey(&screen, u"suggestion_comment_c2"_s);
    ASSERT_TRUE(first && reply);
    // Positions mean something only after the layouts have run.
    settleLayouts();
    // Both corners are mapped to the screen, so the difference is the indent itself, 28 pixels,
    // whatever widgets lie in between.
    EXPECT_EQ(reply->mapTo(&screen, QPoint()).x() - first->mapTo(&screen, QPoint()).x(), 28)
        << "a reply whose parent is not listed is indented too";
    EXPECT_NE(reply->findChild<QWidget*>(u"suggestion_comment_team"_s), nullptr);

    click(findByKey(&screen, u"suggestion_reply_c1"_s));
    EXPECT_EQ(shownByKey<ThemedText>(&screen, u"suggestion_reply_target"_s)->text(), u"Replying to: Mona"_s);
    // A second choice replaces the first: the target moves from c1 to c2, and only c2 may appear
    // as `parent_id`.
    click(findByKey(&screen, u"suggestion_reply_c2"_s));
    EXPECT_EQ(screen.replyTargetId(), u"c2"_s);
    comment(screen, u"Thanks"_s);
    ASSERT_TRUE(waitUntil([&] { return comments().size() == 1; }));
    EXPECT_THAT(jsonOf(comments()[0].body), JsonIs(R"({"body":"Thanks","parent_id":"c2","is_official":false})"));
    // A posted reply drops its target, so the next comment stands on its own.
    ASSERT_TRUE(waitUntil([&] { return !screen.replyTargetId(); }));
}

TEST_F(SuggestionDetailScreenTest, AFailedCommentKeepsTheTextAndTheTarget) {
    signInAs(branchUser(UserRole::merchant));
    backend.on("GET", detailPath).reply(200, detailAnswer("{}", R"("comments":[{"id":"c1","body":"x"}])"));
    // The request id comes from the header and turns up in the snack as `requestId=r-3`.
    backend.on("POST", commentPath).reply(FakeReply(500, R"({"message":"down"})").withHeader("X-Request-ID", "r-3"));
    auto& screen = open();
    click(shownByKey(&screen, u"suggestion_reply_c1"_s));
    comment(screen, u"Still here"_s);
    ASSERT_TRUE(waitUntil([&] { return !lastSnack().isEmpty(); }));
    EXPECT_EQ(lastSnack(), u"Failed to post comment: BackendApiException(http_500, status=500, requestId=r-3)"_s);
    // Text and reply target both survive the failure, so pressing post again would send the same
    // reply.
    EXPECT_EQ(screen.commentBox()->toPlainText(), u"Still here"_s);
    EXPECT_EQ(screen.replyTargetId(), u"c1"_s);
}

TEST_F(SuggestionDetailScreenTest, TheMergeNoteNamesThePrimaryWhenItIsKnown) {
    signInAs(branchUser(UserRole::merchant));
    // The button needs both the status `duplicate` and a `merged_into_id`: the third case lacks
    // the id, the fourth has the wrong status. With both present, a known title names the target
    // and a missing one gives the general text.
    const struct {
        const char* suggestion;
        const char* button;  // none when no note shows
    } cases[] = {
        {R"({"status":"duplicate","merged_into_id":"p1","merged_into":{"title":"Bulk labels"},"merge_reason":"Same"})",
         "Go to: Bulk labels"},
        {R"({"status":"duplicate","merged_into_id":"p1"})", "View Primary Suggestion"},
        {R"({"status":"duplicate","merge_reason":"Same"})", nullptr},
        {R"({"status":"planned","merged_into_id":"p1"})", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.suggestion);
        // `clear` drops the answer of the previous case, so this screen is built from its own
        // suggestion.
        backend.on("GET", detailPath).clear().reply(200, detailAnswer(c.suggestion));
        page_.reset();  // the details are read afresh once no page shows them
        auto& screen = open();
        ASSERT_NE(shownByKey(&screen, u"suggestion_header"_s), nullptr);
        // Searched only after the header is there, so null means that the loaded page has no
        // button, not that loading is still going on.
        auto* button = screen.findChild<AppButton*>(u"suggestion_primary"_s);
        if (!c.button) {
            EXPECT_EQ(button, nullptr);
            continue;
        }
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QString::fromUtf8(c.button));
        // Puts the router back on s1. After the first case it stands on p1, and the wait below
        // would pass without the click doing anything.
        openRouterAt(u"/feedback/suggestions/s1"_s);
        click(button);
        EXPECT_TRUE(waitUntil([&] { return location() == u"/feedback/suggestions/p1"_s; }));
    }
}

TEST_F(SuggestionDetailScreenTest, ResponsesAttachmentsAndTheirAddresses) {
    ScopedFakePlatform platform;
    signInAs(branchUser(UserRole::merchant));
    // The two attachments differ in their path: `fb/terms.pdf` has to be exchanged for a signed
    // address, while the full https address is opened as it is.
    backend.on("GET", detailPath)
        .reply(200, detailAnswer(R"({"official_response":"   "})",
                                 R"("attachments":[{"file_name":"terms.pdf","file_path":"fb/terms.pdf","mime_type":"application/pdf"},
                                                   {"file_name":"shot.png","file_path":"https://files.test/shot.png"}])"));
    // Two answers in turn: a web address for the first click on terms.pdf, a `javascript:` address
    // for the second. The raw string there has the delimiter `x` because its text contains a
    // bracket followed by a quote, which would end a plain one.
    backend.on("GET", u"/api/v1/storage/feedback_attachments/sign"_s)
        .reply(200, R"({"data":{"url":"https://cdn.test/terms.pdf?sig=1"}})")
        .reply(200, R"x({"data":{"url":"javascript:alert(1)"}})x");
    auto& screen = open();
    ASSERT_NE(shownByKey(&screen, u"suggestion_header"_s), nullptr);
    EXPECT_EQ(screen.findChild<QWidget*>(u"suggestion_response"_s), nullptr) << "a blank response shows no box";
    const QList<FeedbackChip*> chips = screen.findChildren<FeedbackChip*>(u"suggestion_attachment"_s);
    ASSERT_EQ(chips.size(), 2);
    // The image goes first. Its address is opened without a signing request, which the total of
    // two signing requests below confirms.
    click(chips[1]);
    ASSERT_TRUE(waitUntil([&] { return platform.linkOpener().openedUrls().size() == 1; }));
    EXPECT_EQ(platform.linkOpener().openedUrls()[0], QUrl(u"https://files.test/shot.png"_s));
    click(chips[0]);
    ASSERT_TRUE(waitUntil([&] { return platform.linkOpener().openedUrls().size() == 2; }));
    EXPECT_EQ(platform.linkOpener().openedUrls()[1], QUrl(u"https://cdn.test/terms.pdf?sig=1"_s));
    // The same file again: the signed address is not kept from the first click, so a second
    // request goes out and gets the other answer.
    click(chips[0]);
    ASSERT_TRUE(waitUntil([&] { return backend.requestsTo("GET", u"/api/v1/storage/feedback_attachments/sign"_s).size() == 2; }));
    // The request is out, but its answer still has to arrive and be turned down, hence the pause
    // before checking that nothing opened.
    QTest::qWait(50);
    EXPECT_EQ(platform.linkOpener().openedUrls().size(), 2) << "an address that is not a web address is not opened";
    // The refusal is silent: no snack tells the user about it.
    EXPECT_TRUE(lastSnack().isEmpty());
}

TEST_F(SuggestionDetailScreenTest, AFailedLoadShowsTheErrorsOwnText) {
    signInAs(branchUser(UserRole::merchant));
    // First the failure, then a full answer for the retry.
    backend.on("GET", detailPath)
        .reply(FakeReply(404, R"({"message":"gone"})").withHeader("X-Request-ID", "r-4"))
        .reply(200, detailAnswer());
    auto& screen = open();
    auto* message = shownByKey<ClampedText>(&screen, u"app_error_message"_s);
    ASSERT_NE(message, nullptr);
    // The message is the exception's text alone, with the status and the request id from the
    // header, and no sentence in front of it.
    EXPECT_EQ(message->text(), u"BackendApiException(http_404, status=404, requestId=r-4)"_s);
    click(findByKey(&screen, u"app_error_retry"_s));
    EXPECT_NE(shownByKey(&screen, u"suggestion_header"_s), nullptr);
}

TEST_F(SuggestionDetailScreenTest, VotesAndFollowsEachSendTheirRequest) {
    signInAs(branchUser(UserRole::merchant));
    backend.on("GET", detailPath).reply(200, detailAnswer(R"({"is_following":true,"followers_count":4})"));
    backend.on("POST", u"/api/v1/feedback/suggestions/s1/vote"_s).reply(200, "{}");
    backend.on("POST", u"/api/v1/feedback/suggestions/s1/follow"_s).reply(200, "{}");
    auto& screen = open();
    // The label joins the follow state and the count, both taken from the extra keys of the
    // answer.
    EXPECT_EQ(shownByKey<AppButton>(&screen, u"suggestion_follow"_s)->text(), u"Following (4)"_s);
    auto* vote = shownByKey<UpvoteButton>(&screen, u"upvote_button"_s);
    // Two clicks with no wait between them must send two requests; a button that ignored clicks
    // while a vote is under way would send one.
    click(vote);
    click(vote);
    ASSERT_TRUE(waitUntil([&] { return backend.requestsTo("POST", u"/api/v1/feedback/suggestions/s1/vote"_s).size() == 2; }))
        << "the details page keeps no vote under way";
    click(findByKey(&screen, u"suggestion_follow"_s));
    ASSERT_TRUE(waitUntil([&] { return backend.requestsTo("POST", u"/api/v1/feedback/suggestions/s1/follow"_s).size() == 1; }));
}

TEST_F(SuggestionDetailScreenTest, Gallery) {
    // Fills as many parts of the page as one answer can: merge note, official response, a comment
    // with a reply from the team, an attachment and a status change.
    backend.on("GET", detailPath)
        .reply(200, detailAnswer(
                        R"({"status":"duplicate","merged_into_id":"p1","merged_into":{"title":"Bulk label printing"},
                            "merge_reason":"The same request as bulk printing","official_response":"We merged both requests and plan the work for the spring release.",
                            "followers_count":4})",
                        R"("comments":[{"id":"c1","author_name":"Mona Adel","body":"We print four hundred labels a day; this would save an hour.","created_at":"2026-02-11T10:15:00"},
                                       {"id":"c2","parent_id":"c1","author_name":"Tarvo Team","is_official":true,"body":"Thanks, noted for the release.","created_at":"2026-02-12T16:40:00"}],
                           "attachments":[{"file_name":"labels.pdf","file_path":"fb/labels.pdf","mime_type":"application/pdf"}],
                           "status_history":[{"new_status":"under_review","changed_by_name":"Product Team","comment":"Looking at label sizes","created_at":"2026-02-11T08:00:00"}])"));
    galleryOf(u"feedback_suggestion"_s, [&]() -> QWidget* {
        signInAs(branchUser(UserRole::platformOwner));
        auto& screen = open({1280, 1600});
        // EXPECT and not ASSERT, because a failed ASSERT returns without a value, which does not
        // compile in a lambda that returns a widget.
        EXPECT_NE(shownByKey(&screen, u"suggestion_header"_s), nullptr);
        settleLayouts();
        return &screen;
    });
}
