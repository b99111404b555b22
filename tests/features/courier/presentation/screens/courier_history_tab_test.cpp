/*
 * Drives a CourierHistoryTab over a fake backend and checks which pages it asks for, what it shows
 * while it waits and what it keeps when a reload comes or fails. A test queues replies for the
 * shipments route, opens the tab and then polls until the tab has settled on the expected page
 * index. Replies are used up in the order they were queued, so that order is also the order of
 * requests the test expects. Where a state between request and answer matters, a ReplyGate holds
 * the reply back until the checks are done.
 */
#include "core/providers/refresh_counters.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/text/themed_text.h"
#include "features/courier/presentation/screens/courier_history_tab.h"
#include "features/shipment/presentation/providers/shipment_repository_provider.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "framework/state/root_container.h"
#include "framework/view/lazy_list.h"
#include "support/reply_gate.h"
#include "support/view_helpers.h"
#include "support/wait_until.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

using namespace tarvo;

namespace {

const QString shipments = u"/api/v1/shipments"_s;

// Page `page` of 120 finished shipments, 50 a page.
QByteArray historyPage(int page) {
    Json rows = Json::array();
    // Pages count from 1. Page 3 starts at row 100, and the cap of 120 leaves it h100 to h119,
    // twenty rows instead of fifty.
    const int first = (page - 1) * 50;
    for (int n = first; n < std::min(first + 50, 120); ++n)
        rows.push_back(shipmentRow(u"h%1"_s.arg(n), R"({"status":"delivered"})"));
    // The total stays 120 on each page, while has_more is true for pages 1 and 2 and false for 3,
    // which is where the next button must go dead.
    return QByteArray::fromStdString(
        Json{{"data", rows}, {"meta", {{"total", 120}, {"has_more", page < 3}}}}.dump());
}

// The tab over the fake backend; each row shows its tracking number.
class CourierHistoryTabTest : public ShipmentBackendTest {
protected:
    ProviderScope scope;  // a fresh container: no report or page is kept from another test
    std::unique_ptr<CourierHistoryTab> tab;

    void SetUp() override {
        ShipmentBackendTest::SetUp();
        // Makes the container build the repository anew when it is next read, so the tab does not
        // get one made before the fixture's set-up.
        rootContainer().invalidate(shipmentRepositoryProvider);
    }
    void TearDown() override {
        // The tab goes before the fixture is torn down, so no live widget is left while the
        // backend goes away.
        tab.reset();
        ShipmentBackendTest::TearDown();
    }

    // Shows the tab but does not wait for its first page. Replies must be queued before this call,
    // and the caller waits for the state it needs.
    void open() {
        tab = std::make_unique<CourierHistoryTab>(
            [] {
                // Makes an empty row; the second callback fills it. With the two apart, a row
                // widget can be given a new shipment without being replaced, which the reload test
                // relies on. The object name is what the paging test counts.
                auto* row = new QLabel;
                row->setObjectName(u"history-row"_s);
                return row;
            },
            [](QWidget* row, const Shipment& shipment) {
                // The cast holds because the callback above makes nothing but QLabels.
                static_cast<QLabel*>(row)->setText(shipment.trackingNumber);
            });
        // At this height fifty rows do not fit, so the reload test has something to scroll.
        tab->resize(500, 800);
        tab->show();
    }
    // Lists the page numbers in the order the requests arrived. A page asked for twice appears
    // twice, so comparing the list also catches a request too many.
    QStringList pagesAsked() const {
        QStringList pages;
        for (const RecordedRequest& request : backend.requestsTo("GET", shipments)) pages << request.queryValue(u"page"_s);
        return pages;
    }
    QString range() { return findByKey<ThemedText>(tab.get(), u"courier-history-range"_s)->text(); }
    bool enabled(const QString& key) { return findByKey<AppIconButton>(tab.get(), key)->isEnabled(); }
    // Index 0 is also where the tab stands before any page has come, so tests that need the first
    // page ask for tab->page() as well.
    bool settledOn(int index) { return !tab->isLoading() && tab->pageIndex() == index; }
};

}  // namespace

TEST_F(CourierHistoryTabTest, AsksForTheFinishedStatusesNewestFirstFiftyAPage) {
    backend.on("GET", shipments).reply(200, historyPage(1));
    open();
    ASSERT_TRUE(backend.waitForRequest(1));
    // The raw query is compared as text, so the order of the parameters and the encoded brackets
    // count as much as the values.
    EXPECT_EQ(backend.requests()[0].rawQueryString,
              "statuses%5B0%5D=delivered&statuses%5B1%5D=partial_delivered&statuses%5B2%5D=returned"
              "&statuses%5B3%5D=return_in_warehouse&statuses%5B4%5D=returned_to_merchant&row_state=active"
              "&sort=created_at&dir=desc&per_page=50&page=1");
}

TEST_F(CourierHistoryTabTest, PagesForwardAndBackWithTheCursorsItUsedAndTwoQuickPressesSendOneRequest) {
    ReplyGate second;
    // Four replies for four expected requests. A request from the second quick press would take
    // the reply meant for page 3 and show up in pagesAsked().
    backend.on("GET", shipments)
        .reply(200, historyPage(1))
        .reply(FakeReply(200, historyPage(2)).heldBy(second))
        .reply(200, historyPage(3))
        .reply(200, historyPage(2));
    open();
    ASSERT_TRUE(waitUntil([&] { return settledOn(0) && tab->page(); }));
    EXPECT_EQ(range(), u"Showing 1–50 of 120"_s);
    EXPECT_TRUE(enabled(u"courier-history-next"_s));
    EXPECT_FALSE(enabled(u"courier-history-previous"_s));

    tab->goNext();
    tab->goNext();  // finds the first press still loading
    ASSERT_TRUE(backend.waitForRequest(2));
    // The held reply keeps the tab between two pages, so the busy mark and the two disabled
    // buttons can be checked without a race against the answer.
    EXPECT_TRUE(findByKey(tab.get(), u"courier-history-busy"_s)->isVisible());
    EXPECT_FALSE(enabled(u"courier-history-next"_s));
    EXPECT_FALSE(enabled(u"courier-history-previous"_s));
    second.release();
    ASSERT_TRUE(waitUntil([&] { return settledOn(1); }));
    EXPECT_EQ(range(), u"Showing 51–100 of 120"_s);
    tab->goNext();
    ASSERT_TRUE(waitUntil([&] { return settledOn(2); }));
    // The upper bound is cut to the total: the third page would run from 101 to 150 but ends at
    // 120.
    EXPECT_EQ(range(), u"Showing 101–120 of 120"_s);
    EXPECT_FALSE(enabled(u"courier-history-next"_s));
    // Counts just the widgets made by the row callback, so anything else the list holds does not
    // matter. 120 rows less the 100 on the first two pages leaves 20.
    int rows = 0;
    forEachRow(findByKey<LazyList>(tab.get(), u"courier-history-rows"_s),
               [&](QWidget* row, int) { rows += row->objectName() == u"history-row"_s; });
    EXPECT_EQ(rows, 20);
    tab->goPrevious();
    ASSERT_TRUE(waitUntil([&] { return settledOn(1); }));
    // Going back asks for page 2 again instead of showing a kept copy, hence the second "2" at the
    // end.
    EXPECT_EQ(pagesAsked(), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"2"_s}));
}

TEST_F(CourierHistoryTabTest, TodaysReloadsRefreshTheFirstPageOnlyWhileItIsShown) {
    backend.on("GET", shipments).reply(200, historyPage(1)).reply(200, historyPage(1)).reply(200, historyPage(2));
    open();
    ASSERT_TRUE(waitUntil([&] { return settledOn(0) && tab->page(); }));
    rootContainer().read(todayRefreshProvider.notifier()).bump();
    // The request must be seen first. The tab is already settled on index 0 from its first load,
    // so the next wait alone could pass before the reload had begun.
    ASSERT_TRUE(backend.waitForRequest(2));
    ASSERT_TRUE(waitUntil([&] { return settledOn(0); }));
    tab->goNext();
    ASSERT_TRUE(waitUntil([&] { return settledOn(1); }));
    // With the second page on screen the same bump must ask for nothing, so the pages asked for
    // stay 1, 1, 2.
    rootContainer().read(todayRefreshProvider.notifier()).bump();
    EXPECT_EQ(pagesAsked(), (QStringList{u"1"_s, u"1"_s, u"2"_s}));
}

TEST_F(CourierHistoryTabTest, NothingFinishedAndAFailureBeforeAnyPageEachSaySoAndAFailureLaterKeepsThePage) {
    // Each step below uses up one reply: opening fails, the bump gets an empty page, the first
    // refresh gets fifty rows and the second refresh fails.
    backend.on("GET", shipments)
        .reply(500, R"({"message":"down"})")
        .reply(200, R"({"data":[],"meta":{"total":0,"has_more":false}})")
        .reply(200, historyPage(1))
        .reply(500, R"({"message":"down"})");
    open();
    ASSERT_TRUE(waitUntil([&] { return tab->findChild<QWidget*>(u"courier-history-error"_s) != nullptr; }));
    // A failed first load leaves the tab at the first page, so the bump reaches it and serves as a
    // retry.
    rootContainer().read(todayRefreshProvider.notifier()).bump();
    ASSERT_TRUE(waitUntil([&] { return tab->findChild<QWidget*>(u"courier-history-empty"_s) != nullptr; }));
    EXPECT_EQ(findByKey<ThemedText>(tab.get(), u"courier-history-empty-text"_s)->text(), u"No records to display"_s);
    tab->refresh();
    // The row check tells this answer from the empty one before it.
    ASSERT_TRUE(waitUntil([&] { return tab->page() && !tab->page()->rows.isEmpty() && !tab->isLoading(); }));
    tab->refresh();
    ASSERT_TRUE(backend.waitForRequest(4));
    ASSERT_TRUE(waitUntil([&] { return !tab->isLoading(); }));
    // The range still describes the page from the third reply, so the later failure did not
    // replace it.
    EXPECT_EQ(range(), u"Showing 1–50 of 120"_s);
}

TEST_F(CourierHistoryTabTest, AReloadOfTheFirstPageKeepsItOnScreenWhereTheCourierLeftIt) {
    ReplyGate reload;
    backend.on("GET", shipments)
        .reply(200, historyPage(1))
        .reply(FakeReply(200, historyPage(1)).heldBy(reload))
        .reply(200, historyPage(2));
    open();
    ASSERT_TRUE(waitUntil([&] { return settledOn(0) && tab->page(); }));
    auto* list = findByKey<LazyList>(tab.get(), u"courier-history-rows"_s);
    QScrollArea* area = nullptr;
    // Climbs from the list to the nearest scroll area above it, since the list itself does not
    // scroll.
    for (QWidget* up = list->parentWidget(); up && !area; up = up->parentWidget())
        area = qobject_cast<QScrollArea*>(up);
    ASSERT_NE(area, nullptr);
    ASSERT_TRUE(waitUntil([&] { return area->verticalScrollBar()->maximum() > 0; })) << "fifty rows outgrow the tab";
    // Halfway down, so a jump to either end would change the value.
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum() / 2);
    QCoreApplication::processEvents();
    const int scrolled = area->verticalScrollBar()->value();
    ASSERT_GT(scrolled, 0);
    // Keeps the widget pointers. Comparing them later shows that the very same widgets are still
    // there, which equal texts would not prove.
    const QList<QWidget*> rows = list->shownRows();

    rootContainer().read(todayRefreshProvider.notifier()).bump();
    ASSERT_TRUE(backend.waitForRequest(2));
    EXPECT_TRUE(list->isVisible()) << "the page stays on screen while it is read again";
    EXPECT_EQ(list->shownRows(), rows);
    reload.release();
    ASSERT_TRUE(waitUntil([&] { return settledOn(0); }));
    // Lets pending layout work run before the position is read, so a late jump would be noticed.
    QCoreApplication::processEvents();
    EXPECT_EQ(area->verticalScrollBar()->value(), scrolled);
    EXPECT_EQ(list->shownRows(), rows) << "the same rows, updated in place";

    tab->goNext();
    ASSERT_TRUE(waitUntil([&] { return settledOn(1); }));
    EXPECT_EQ(area->verticalScrollBar()->value(), 0) << "another page starts at its top";
}
