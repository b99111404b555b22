/*
 * Drives the suggestion board and checks that its filter lives in step in three places: the filter
 * provider, the router location and the query sent to the backend. A test signs a user in and
 * queues the board's replies first, then opens the screen and acts on it. Replies are used up in
 * order, so a queue of several describes successive loads, such as the one before and the one
 * after a vote. The remaining tests cover voting, paging and failed loads.
 */
#include "features/feedback/presentation/screens/feedback_board_screen.h"

#include "core/widgets/buttons/app_button.h"
#include "features/feedback/presentation/widgets/feedback_chip.h"
#include "features/feedback/presentation/widgets/filter_dropdown.h"
#include "features/feedback/presentation/widgets/upvote_button.h"
#include "feedback_screen_fixture.h"
#include "support/reply_gate.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

using namespace tarvo;

namespace {

// Opening the board doesn't sign anyone in, so each test does that itself beforehand.
class FeedbackBoardScreenTest : public FeedbackScreenTest {
protected:
    // The query is handed over as a map and isn't read from the router. Tests that compare the
    // location therefore also open the router at the matching address first.
    FeedbackBoardScreen& open(QMap<QString, QString> query = {}, QSize size = {1280, 900}) {
        return show(new FeedbackBoardScreen(std::move(query)), size);
    }
    // Returns the raw string of the latest board read, so parameter order counts in comparisons.
    // The empty check is needed because last() must not be called on an empty list.
    QByteArray lastBoardQuery() const {
        const QList<RecordedRequest> reads = backend.requestsTo("GET", feedbackBoardPath);
        return reads.isEmpty() ? QByteArray() : reads.last().rawQueryString;
    }
    // Builds the key from the filter's short name, so "sort" looks for feedback_filter_sort_box.
    QComboBox* dropdown(QWidget* page, const char* name) {
        return shownByKey<QComboBox>(page, u"feedback_filter_"_s + QString::fromLatin1(name) + u"_box"_s);
    }
    // Setting the index from code doesn't emit activated, which Qt reserves for a choice by the
    // user, so the signal is sent by hand. A failed ASSERT leaves only this helper and not the
    // calling test.
    void choose(QWidget* page, const char* name, int index) {
        QComboBox* box = dropdown(page, name);
        ASSERT_NE(box, nullptr);
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    // Looks once without waiting, and counts a missing button the same as a hidden one.
    bool resetShown(QWidget* page) {
        auto* reset = page->findChild<QWidget*>(u"feedback_filter_reset"_s);
        return reset && reset->isVisible();
    }
};

}  // namespace

TEST_F(FeedbackBoardScreenTest, AQueryIsAppliedAfterTheFirstFrameAndKeptWhenComingBack) {
    signInAs(branchUser(UserRole::merchant));
    backend.on("GET", feedbackBoardPath).reply(200, boardPage(Json::array({suggestionRow("s1")}), 3));
    openRouterAt(u"/feedback?scope=mine&sort=newest&page=3"_s);
    auto& board = open({{u"scope"_s, u"mine"_s}, {u"sort"_s, u"newest"_s}, {u"page"_s, u"3"_s}});
    const FeedbackFilterState expected =
        FeedbackFilterState().copyWith({.scope = SuggestionScopeFilter::mine, .sort = SuggestionSortOrder::newest, .page = 3});
    // The query reaches the provider only after the first frame, so the state is polled and not
    // read once.
    ASSERT_TRUE(waitUntil([&] { return root().read(feedbackFilterStateProvider) == expected; }));
    // The exact string also fixes the page size of 20 and the order of the parameters.
    ASSERT_TRUE(waitUntil([&] { return lastBoardQuery() == "page=3&per_page=20&sort=newest&scope=mine"; }));
    EXPECT_TRUE(shownByKey<FeedbackChip>(&board, u"feedback_scope_mine"_s)->isSelected());
    EXPECT_FALSE(shownByKey<FeedbackChip>(&board, u"feedback_scope_all"_s)->isSelected());
    EXPECT_EQ(dropdown(&board, "sort")->currentText(), u"Newest"_s);
    EXPECT_TRUE(resetShown(&board));
    EXPECT_EQ(location(), u"/feedback?scope=mine&sort=newest&page=3"_s) << "not rewritten when applied";

    // Coming back without a query shows the kept filter; the search box starts empty.
    auto& again = open();
    // The filter belongs to the provider and not to the screen, so a new board without a query
    // picks it up from there.
    ASSERT_TRUE(waitUntil([&] { return shownByKey<FeedbackChip>(&again, u"feedback_scope_mine"_s)->isSelected(); }));
    EXPECT_EQ(root().read(feedbackFilterStateProvider), expected);
    EXPECT_TRUE(again.searchBox()->text().isEmpty());
    EXPECT_TRUE(resetShown(&again));
}

TEST_F(FeedbackBoardScreenTest, EveryChangeGoesBackToPageOneAndIntoTheLocation) {
    signInAs(branchUser(UserRole::admin));
    backend.on("GET", feedbackBoardPath).reply(200, boardPage(Json::array({suggestionRow("s1")}), 1, true));
    openRouterAt(u"/feedback"_s);
    auto& board = open();
    // Waits for the first load, so that later reads can be put down to the changes made below.
    ASSERT_TRUE(waitUntil([&] { return boardReads() == 1; }));
    choose(&board, "sort", 1);
    ASSERT_TRUE(waitUntil([&] { return location() == u"/feedback?sort=newest"_s; }));
    EXPECT_FALSE(resetShown(&board)) << "a sort alone is no filter to reset";
    // A filter change replaces the current page, so going back doesn't step through old filters.
    EXPECT_EQ(router->pages().size(), 1);

    // Puts page 3 straight into the state. Because it starts from a fresh FeedbackFilterState,
    // this also drops the sort chosen above, which is why the next location holds the type alone.
    root().read(feedbackFilterStateProvider.notifier()).set(FeedbackFilterState().copyWith({.page = 3}));
    choose(&board, "type", 2);
    ASSERT_TRUE(waitUntil([&] { return location() == u"/feedback?type=improvement"_s; }));
    // The state was on page 3, so a request for page 1 proves that the change of type moved it
    // back.
    ASSERT_TRUE(waitUntil([&] { return lastBoardQuery().startsWith("page=1&"); }));
    EXPECT_TRUE(waitUntil([&] { return resetShown(&board); }));
    // Index 0 clears the type, and with everything at its default the location has no query left.
    choose(&board, "type", 0);
    ASSERT_TRUE(waitUntil([&] { return location() == u"/feedback"_s; }));

    // Three blanks are kept in the filter state, so the reset button appears, but they are left
    // out of both the location and the request.
    typeText(board.searchBox(), u"   "_s);
    click(findByKey(&board, u"feedback_board_search_button"_s));
    ASSERT_TRUE(waitUntil([&] { return resetShown(&board); }))
        << "blanks are a search as typed: [" << root().read(feedbackFilterStateProvider).searchQuery.toStdString() << "] ["
        << board.searchBox()->text().toStdString() << "]";
    EXPECT_EQ(location(), u"/feedback"_s);
    EXPECT_FALSE(lastBoardQuery().contains("q="));
    // Typed over the blanks and not after them, so the query is exactly "label". Return must do
    // the same as the search button used above.
    typeText(board.searchBox(), u"label"_s, Typing::replace);
    QTest::keyClick(board.searchBox(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return location() == u"/feedback?q=label"_s; }));
    click(shownByKey(&board, u"feedback_filter_reset"_s));
    ASSERT_TRUE(waitUntil([&] { return location() == u"/feedback"_s; }));
    EXPECT_TRUE(board.searchBox()->text().isEmpty());
    // Compares the whole state with a default one, so a field that the reset forgot would show up
    // here.
    EXPECT_EQ(root().read(feedbackFilterStateProvider), FeedbackFilterState());
}

TEST_F(FeedbackBoardScreenTest, TheVoteBoxSendsOneRequestAtATimeAndTheCountComesFromTheReload) {
    signInAs(branchUser(UserRole::merchant));
    // The second reply is the reload after the vote. The vote's own reply is an empty object, so
    // the voted state can come only from this reload.
    backend.on("GET", feedbackBoardPath)
        .reply(200, boardPage(Json::array({suggestionRow("s1")})))
        .reply(200, boardPage(Json::array({suggestionRow("s1", R"({"votes_count":13,"has_voted":true})")})));
    // Keeps the vote unanswered until release(), which leaves time to see the busy state and click
    // again.
    ReplyGate gate;
    backend.on("POST", u"/api/v1/feedback/suggestions/s1/vote"_s).reply(FakeReply(200, "{}").heldBy(gate));
    auto& board = open();
    auto* vote = shownByKey<UpvoteButton>(&board, u"upvote_button"_s);
    ASSERT_NE(vote, nullptr);
    click(vote);
    ASSERT_TRUE(waitUntil([&] { return board.isVoteUnderWay(u"s1"_s); }));
    // Looked up afresh after the click, since a card rebuilt in the meantime would leave the
    // earlier pointer dangling.
    auto* busy = shownByKey<UpvoteButton>(&board, u"upvote_button"_s);
    EXPECT_TRUE(busy->isBusy());
    // The second click comes while the first vote is still held. The pause lets a wrong second
    // request go out, and the count of one below would catch it.
    click(busy);
    QTest::qWait(50);
    gate.release();
    ASSERT_TRUE(waitUntil([&] {
        // A plain search with a null check, because the button may be absent for a moment while
        // the list reloads.
        auto* box = board.findChild<UpvoteButton*>(u"upvote_button"_s);
        return box && box->isVoted() && !board.isVoteUnderWay(u"s1"_s);
    }));
    EXPECT_EQ(backend.requestsTo("POST", u"/api/v1/feedback/suggestions/s1/vote"_s).size(), 1);
    // One read for opening the board and one for the reload after the vote.
    EXPECT_EQ(boardReads(), 2);
}

TEST_F(FeedbackBoardScreenTest, AFailedVoteSaysSoAndTheBoxComesBack) {
    signInAs(branchUser(UserRole::merchant));
    backend.on("GET", feedbackBoardPath).reply(200, boardPage(Json::array({suggestionRow("s1")})));
    // The message is built from the status and the X-Request-ID header; the "slow down" text from
    // the body doesn't appear in it.
    backend.on("POST", u"/api/v1/feedback/suggestions/s1/vote"_s)
        .reply(FakeReply(429, R"({"message":"slow down"})").withHeader("X-Request-ID", "r-7"));
    auto& board = open();
    click(shownByKey<UpvoteButton>(&board, u"upvote_button"_s));
    ASSERT_TRUE(waitUntil([&] { return !lastSnack().isEmpty(); }));
    EXPECT_EQ(lastSnack(), u"Failed to record vote: BackendApiException(http_429, status=429, requestId=r-7)"_s);
    // The vote must also be released after a failure, or the button would stay busy and could not
    // be tried again.
    ASSERT_TRUE(waitUntil([&] { return !board.isVoteUnderWay(u"s1"_s); }));
    EXPECT_FALSE(shownByKey<UpvoteButton>(&board, u"upvote_button"_s)->isBusy());
}

TEST_F(FeedbackBoardScreenTest, ThePagerFollowsTheAnswer) {
    signInAs(branchUser(UserRole::merchant));
    // Three loads in order: page 1 with more to come, page 2 as the last one, and an empty page 5.
    backend.on("GET", feedbackBoardPath)
        .reply(200, boardPage(Json::array({suggestionRow("s1")}), 1, true))
        .reply(200, boardPage(Json::array({suggestionRow("s2")}), 2, false))
        .reply(200, boardPage(Json::array(), 5, false));
    openRouterAt(u"/feedback"_s);
    auto& board = open();
    auto* previous = shownByKey<AppButton>(&board, u"app_pager_previous"_s);
    EXPECT_FALSE(previous->isEnabled());
    click(shownByKey<AppButton>(&board, u"app_pager_next"_s));
    ASSERT_TRUE(waitUntil([&] { return location() == u"/feedback?page=2"_s; }));
    // The location can change before the answer arrives. The s2 card shows that page 2 is drawn,
    // so the checks below don't look at the pager of page 1.
    ASSERT_TRUE(waitUntil([&] { return board.findChild<QWidget*>(u"suggestion_card_s2"_s) != nullptr; }));
    EXPECT_FALSE(shownByKey<AppButton>(&board, u"app_pager_next"_s)->isEnabled());
    EXPECT_TRUE(shownByKey<AppButton>(&board, u"app_pager_previous"_s)->isEnabled());

    // Sets the page in the provider without a click; the board has to follow the state by itself.
    root().read(feedbackFilterStateProvider.notifier()).set(FeedbackFilterState().copyWith({.page = 5}));
    ASSERT_TRUE(waitUntil([&] { return board.findChild<QWidget*>(u"feedback_empty_state"_s) != nullptr; }));
    EXPECT_EQ(board.findChild<QWidget*>(u"app_pager_next"_s), nullptr) << "no pager under an empty page";
}

TEST_F(FeedbackBoardScreenTest, AFailedLoadShowsTheErrorsOwnTextAndRetries) {
    signInAs(branchUser(UserRole::merchant));
    backend.on("GET", feedbackBoardPath)
        .reply(FakeReply(500, R"({"message":"down"})").withHeader("X-Request-ID", "r-9"))
        .reply(200, boardPage(Json::array({suggestionRow("s1")})));
    auto& board = open();
    auto* message = shownByKey<ClampedText>(&board, u"app_error_message"_s);
    ASSERT_NE(message, nullptr);
    // The detail line is the exception's own text with the id taken from the header, while the
    // title above it is the board's wording.
    EXPECT_EQ(message->text(), u"BackendApiException(http_500, status=500, requestId=r-9)"_s);
    EXPECT_EQ(findByKey<ClampedText>(&board, u"app_error_title"_s)->text(), u"Failed to load suggestions"_s);
    // Retrying reads the board again and gets the second reply, so the card takes the place of the
    // error.
    click(findByKey(&board, u"app_error_retry"_s));
    EXPECT_NE(shownByKey(&board, u"suggestion_card_s1"_s), nullptr);
}

TEST_F(FeedbackBoardScreenTest, Gallery) {
    // The two rows differ on purpose in what a card can show: one is pinned, voted for and
    // officially answered, the other is a duplicate with a merge reason, a single supporting
    // company and no comments.
    backend.on("GET", feedbackBoardPath)
        .reply(200, boardPage(Json::array(
                                  {suggestionRow("s1", R"({"is_pinned":true,"has_voted":true,"official_response":"Planned for the spring release, with a preview for every label size."})"),
                                   suggestionRow("s2", R"({"status":"duplicate","merge_reason":"Same request as bulk printing","type":"improvement","supporting_companies_count":1,"comments_count":0})")}),
                              1, true));
    galleryOf(u"feedback_board"_s, [&]() -> QWidget* {
        signInAs(branchUser(UserRole::merchant));
        auto& board = open({}, {1280, 1100});
        // The second card must be there and the layouts settled before the board is handed over
        // for its picture.
        EXPECT_NE(shownByKey(&board, u"suggestion_card_s2"_s), nullptr);
        settleLayouts();
        return &board;
    });
}
