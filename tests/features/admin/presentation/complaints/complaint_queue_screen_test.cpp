/*
 * Tests the complaint queue through the requests it sends and the widgets it shows. Tab, page and
 * search together form the query string, so the paging test makes one change at a time, waits for
 * the next read and compares the whole string. The other tests cover the empty view, the content
 * of the cards, opening a card, and the pager together with the error view. Reads are counted from
 * the start of a test, which makes the order of the steps part of what is checked.
 */
#include "features/admin/presentation/screens/complaint_management_screen.h"

#include "core/widgets/data_table/app_filter_bar.h"
#include "core/widgets/data_table/app_pager.h"
#include "core/widgets/buttons/glyph_button.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/presentation/complaints/complaint_queue_list.h"
#include "features/admin/presentation/complaints/complaint_screens_fixture.h"

#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTabBar>

using namespace tarvo;

namespace {

class ComplaintQueueScreenTest : public ComplaintScreensTest {
protected:
    // Replaces what is in the field and presses Return, since typing alone starts no search. An
    // empty text therefore clears the search.
    void submitSearch(ComplaintManagementScreen& page, const QString& text) {
        QLineEdit* field = page.filterBar()->searchField();
        typeText(field, text, Typing::replace);
        QTest::keyClick(field, Qt::Key_Return);
    }
    // Takes the newest read and needs at least one, so wait with readsSettle before calling it.
    QByteArray lastQuery() const { return queueReads().last().rawQueryString; }
    // The count is the total since the test began, not the number of new reads, and it must match
    // exactly.
    bool readsSettle(int count) {
        return waitUntil([&] { return queueReads().size() == count; });
    }
};

}  // namespace

TEST_F(ComplaintQueueScreenTest, TheTabsAskTheirStatusesAndATabTapOrASearchGoesBackToTheFirstPage) {
    // A total of 60 with more to come keeps the next button usable at 25 rows a page. The row
    // itself is the same whatever page is asked for.
    backend.on("GET", complaintsPath).reply(200, complaintPage({complaintRow("a1", "open")}, 60, true));
    ComplaintManagementScreen& page = openQueue();
    ASSERT_TRUE(readsSettle(1));
    EXPECT_EQ(lastQuery(), "limit=25&offset=0&status=open%2Cin_progress&mine=0");

    click(shownByKey<AppPager>(&page, u"complaint-queue-pager"_s)->nextButton());
    ASSERT_TRUE(readsSettle(2));
    // Pages count from 0 and the offset is page * 25, so page 1 asks from row 25. The comma
    // between the statuses is sent as %2C.
    EXPECT_EQ(lastQuery(), "limit=25&offset=25&status=open%2Cin_progress&mine=0");
    EXPECT_EQ(page.page(), 1);

    page.tabs()->setCurrentIndex(ComplaintManagementScreen::finishedTab);
    ASSERT_TRUE(readsSettle(3));
    EXPECT_EQ(lastQuery(), "limit=25&offset=0&status=resolved%2Cclosed&mine=0") << "a tab tap shows its first page";

    typeText(page.filterBar()->searchField(), u"box"_s);
    // The condition is never true, so this is simply a pause of 100 ms in which a search started
    // by typing would have time to show up.
    waitUntil([] { return false; }, std::chrono::milliseconds(100));
    EXPECT_EQ(queueReads().size(), 3) << "typing alone searches nothing";

    // Leaves the first page again, so that the offset of 0 after the search proves a reset and not
    // just a page that never moved.
    click(shownByKey<AppPager>(&page, u"complaint-queue-pager"_s)->nextButton());
    ASSERT_TRUE(readsSettle(4));
    submitSearch(page, u"late box"_s);
    ASSERT_TRUE(readsSettle(5));
    // The typed but never submitted "box" has been replaced, and the space in "late box" is sent
    // as a plus sign.
    EXPECT_EQ(lastQuery(), "limit=25&offset=0&status=resolved%2Cclosed&mine=0&search=late+box");

    page.tabs()->setCurrentIndex(ComplaintManagementScreen::openTab);
    ASSERT_TRUE(readsSettle(6));
    EXPECT_EQ(lastQuery(), "limit=25&offset=0&status=open%2Cin_progress&mine=0&search=late+box")
        << "the search stays across tabs";

    submitSearch(page, QString());
    ASSERT_TRUE(readsSettle(7));
    // The search parameter disappears altogether instead of being sent empty.
    EXPECT_EQ(lastQuery(), "limit=25&offset=0&status=open%2Cin_progress&mine=0") << "an empty search clears it";
    EXPECT_FALSE(page.search());
}

// The tab chooses the title and the search chooses the message, so the four rows are all the
// combinations of the two.
TEST_F(ComplaintQueueScreenTest, TheEmptyViewSpeaksOfItsTabAndOfTheSearch) {
    backend.on("GET", complaintsPath).reply(200, complaintPage({}, 0, false));
    const struct {
        int tab;
        bool search;
        const char* title;
        const char* message;
    } cases[] = {
        {ComplaintManagementScreen::openTab, false, "No open tickets", "No tickets in this queue right now"},
        {ComplaintManagementScreen::finishedTab, false, "No resolved tickets", "No tickets in this queue right now"},
        {ComplaintManagementScreen::openTab, true, "No open tickets", "No tickets match your current search query"},
        {ComplaintManagementScreen::finishedTab, true, "No resolved tickets", "No tickets match your current search query"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title + std::string(c.search ? " searching" : ""));
        ComplaintManagementScreen& page = openQueue();
        page.tabs()->setCurrentIndex(c.tab);
        if (c.search) submitSearch(page, u"x"_s);
        QWidget* empty = shownByKey(&page, u"async_empty"_s);
        EXPECT_EQ(emptyTitle(empty), QString::fromLatin1(c.title));
        EXPECT_EQ(emptyMessage(empty), QString::fromLatin1(c.message));
    }
}

// The first row carries the optional fields and the second leaves them out: a missing creator
// reads "User", and a missing tracking number creates no widget at all.
TEST_F(ComplaintQueueScreenTest, CardsShowTheirRowAndOpenTheComplaint) {
    backend.on("GET", complaintsPath)
        .reply(200, complaintPage({complaintRow("ab12-77", "in_progress", R"({"creator_name":"Mona","tracking_number":"AWB-9"})"),
                                   complaintRow("c3", "closed")},
                                  0, false));
    ComplaintManagementScreen& page = openQueue();
    QWidget* first = shownByKey(&page, u"complaint-card-ab12-77"_s);
    QWidget* second = shownByKey(&page, u"complaint-card-c3"_s);
    // The card shows the category as the backend sends it, "delivery_delay", while the detail page
    // words it as "Delivery delay".
    EXPECT_EQ(findByKey<ThemedText>(first, u"complaint-card-subtitle"_s)->text(), u"#AB12 • delivery_delay"_s);
    EXPECT_EQ(findByKey<ThemedText>(first, u"complaint-card-creator"_s)->text(), u"Mona"_s);
    EXPECT_EQ(findByKey<ThemedText>(first, u"complaint-card-time"_s)->text(), u"2026/03/01 09:15"_s);
    EXPECT_EQ(findByKey<ThemedText>(first, u"complaint-card-tracking"_s)->text(), u"AWB-9"_s);
    EXPECT_EQ(findByKey<AppStatusChip>(first, u"complaint-card-status"_s)->label(), u"In Review"_s);
    EXPECT_EQ(findByKey<ThemedText>(second, u"complaint-card-creator"_s)->text(), u"User"_s);
    EXPECT_EQ(second->findChild<QWidget*>(u"complaint-card-tracking"_s), nullptr);
    EXPECT_EQ(page.findChild<AppPager*>(u"complaint-queue-pager"_s), nullptr) << "rows with a total of 0 have no pager";

    // The card as shown now, opened from the keyboard: a click goes to whatever lies on top at its point,
    // and in a full run a window left by an earlier test can lie there.
    QWidget* card = shownByKey(&page, u"complaint-card-ab12-77"_s);
    card->setFocus();
    QTest::keyClick(card, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return router->currentState().location == u"/admin/complaints/ab12-77"_s; }));
}

TEST_F(ComplaintQueueScreenTest, ThePagerOffersOnlyTheWaysThatExistAndAFailureOffersARetry) {
    // Three replies used in order: the first load, the refresh that fails and the retry that works
    // again.
    backend.on("GET", complaintsPath)
        .reply(200, complaintPage({complaintRow("a1", "open")}, 3, false))
        .reply(503, R"({"message":"down"})")
        .reply(200, complaintPage({complaintRow("a1", "open")}, 3, false));
    ComplaintManagementScreen& page = openQueue();
    auto* pager = shownByKey<AppPager>(&page, u"complaint-queue-pager"_s);
    // Three rows fit on one page, so there is no way back or forward. The pager is still shown
    // because the total is above 0.
    EXPECT_FALSE(pager->previousButton()->isEnabled());
    EXPECT_FALSE(pager->nextButton()->isEnabled());

    click(findByKey(&page, u"complaints-refresh"_s));
    QWidget* error = shownByKey(&page, u"async_error"_s);
    EXPECT_EQ(errorTitle(error), u"Failed to load tickets"_s);
    click(findByKey(error, u"app_error_retry"_s));
    // Three reads in all show that the retry asked the backend once more; the card after it shows
    // that the error view gave way to the rows.
    EXPECT_TRUE(waitUntil([&] { return queueReads().size() == 3; }));
    shownByKey(&page, u"complaint-card-a1"_s);
}
