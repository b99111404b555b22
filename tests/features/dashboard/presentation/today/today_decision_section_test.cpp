/*
 * Drives the decision section against scripted HTTP answers and checks which alerts it shows, in
 * what order and in how many columns. Both endpoints are scripted before open(), which shows the
 * section to an admin; cards, rows and the toggle are then found by object name. Later loads are
 * started by notifyOperationalMutation(), and the replies queued for one endpoint answer its
 * requests in turn. Answers arrive asynchronously, so a check first waits for the widgets it
 * reads.
 */
#include "core/providers/refresh_counters.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/text/themed_text.h"
#include "features/dashboard/dashboard_fixture.h"
#include "features/dashboard/presentation/today/decision_card.h"
#include "features/dashboard/presentation/today/today_decision_section.h"
#include "features/operations/presentation/providers/operations_today_provider.h"
#include "support/view_helpers.h"

#include <QtWidgets/QAbstractButton>

using namespace tarvo;

namespace {

// The text in more lands inside the data object right after the attention value, so it has to
// begin with its own comma.
QByteArray todayAnswer(const char* attention, const char* more = "") {
    return QByteArray(R"({"data":{"attention":)") + attention + more + "}}";
}

class TodayDecisionSectionTest : public DashboardTest {
protected:
    TodayDecisionSection* section = nullptr;

    void open(QSize size = QSize(1000, 800)) {
        scope(dashboardProfile(UserRole::admin));
        section = showInHost(new TodayDecisionSection, size);
    }
    QList<DecisionCard*> cards() const {
        QList<DecisionCard*> shown;
        // findChildren also returns hidden cards. isVisible() drops those and cards under a hidden
        // parent, so the indexes used below count only what is on screen.
        for (DecisionCard* card : section->findChildren<DecisionCard*>())
            if (card->parentWidget() && card->isVisible()) shown << card;
        return shown;
    }
};

}  // namespace

TEST_F(TodayDecisionSectionTest, FourCardsMostUrgentFirstAndTheRestBehindTheToggle) {
    backend.on("GET", u"/api/v1/exceptions/summary"_s).reply(200, R"({"data":{"exceeded":2}})");
    backend.on("GET", u"/api/v1/operations/today"_s)
        .reply(200, todayAnswer(R"({"multi_attempt":1,"stuck_with_courier":1,"unassigned_active":4,"return_pending":1})"));
    open();
    // The operations answer brings four alerts and the exceptions answer a fifth. Four cards
    // together with a toggle therefore mean that both answers are in, with 5 - 4 = 1 alert left
    // for the toggle.
    ASSERT_TRUE(waitUntil([&] { return cards().size() == 4 && section->findChild<QWidget*>(u"today-decisions-toggle"_s); }));
    ASSERT_TRUE(shows("today-decisions-toggle"));
    // Exceptions and repeated attempts are critical; the held, unassigned and returns follow.
    EXPECT_EQ(cards()[0]->objectName(), u"decision-card-exceptionsExceeded"_s);
    EXPECT_TRUE(cards()[0]->findChild<QWidget*>(u"decision-urgent"_s));
    EXPECT_FALSE(cards()[2]->findChild<QWidget*>(u"decision-urgent"_s));
    auto* toggle = findByKey<QAbstractButton>(section, u"today-decisions-toggle"_s);
    EXPECT_EQ(toggle->text(), u"Show 1 more alert"_s);
    click(toggle);
    ASSERT_TRUE(shows("decision-row-returnPending"));
    // Looked up again by key, so the check does not rely on the click keeping the same button
    // object.
    EXPECT_EQ(findByKey<QAbstractButton>(section, u"today-decisions-toggle"_s)->text(), u"Hide additional alerts"_s);
    EXPECT_TRUE(section->isExpanded());

    notifyOperationalMutation(container());  // a reload keeps the folded rows open
    ASSERT_TRUE(waitUntil([&] { return backend.requestsTo("GET", u"/api/v1/operations/today"_s).size() == 2; }));
    ASSERT_TRUE(shows("decision-row-returnPending"));

    // The unassigned count opens the shipment list, its card the dispatch desk; both on top of the home.
    startOnDashboard();
    // startOnDashboard() gives the router a page to return to, without which canPop() could not
    // tell a pushed page from a replaced one.
    click(findByKey<QWidget>(section, u"decision-count-unassignedActive"_s));
    ASSERT_TRUE(waitUntil([&] { return router->currentLocation().startsWith(u"/shipments"_s); }));
    EXPECT_EQ(router->currentLocation(), u"/shipments?s=created,pending_pickup,in_warehouse,processing&un=1"_s);
    EXPECT_TRUE(router->canPop());
    // Back to the home first, so the dispatch desk is also opened from there. Card 3 is the
    // unassigned one, after exceptions, repeated attempts and held shipments.
    router->pop();
    click(findByKey<QWidget>(cards()[3], u"decision-action"_s));
    ASSERT_TRUE(waitUntil([&] { return router->currentLocation().startsWith(u"/admin/dispatch"_s); }));
}

TEST_F(TodayDecisionSectionTest, AllClearAFailureWithoutRetryAndTheLoadingLine) {
    backend.on("GET", u"/api/v1/exceptions/summary"_s).reply(500, R"({"message":"down"})");
    // One reply for each load: nothing pending, then a failure, then a single alert. The
    // exceptions endpoint is down from the start, yet that alone must not hide the all-clear line.
    backend.on("GET", u"/api/v1/operations/today"_s)
        .reply(200, R"({"data":{}})")
        .reply(503, R"({"message":"down"})")
        .reply(200, todayAnswer(R"({"stuck_with_courier":2})"));
    open();
    ASSERT_TRUE(shows("today-decisions-all-clear"));
    EXPECT_EQ(findByKey<ThemedText>(section, u"today-decisions-all-clear"_s)->text(),
              u"All clear — no pending operational tasks today"_s);

    notifyOperationalMutation(container());
    ASSERT_TRUE(shows("today-decisions-error"));
    // Passes when the retry button is absent or merely hidden; the left side guards the right
    // against a null pointer.
    EXPECT_FALSE(section->findChild<QWidget*>(u"app_error_retry"_s) &&
                 section->findChild<QWidget*>(u"app_error_retry"_s)->isVisible());

    notifyOperationalMutation(container());
    ASSERT_TRUE(shows("decision-card-stuckWithCourier"));  // the failed exceptions count is simply absent
    EXPECT_EQ(cards().size(), 1);
    EXPECT_FALSE(section->findChild<QWidget*>(u"decision-urgent"_s));
}

TEST_F(TodayDecisionSectionTest, ColumnsByTheWidthOffered) {
    // A zero count makes no card, which leaves the three operations alerts.
    backend.on("GET", u"/api/v1/exceptions/summary"_s).reply(200, R"({"data":{"exceeded":0}})");
    backend.on("GET", u"/api/v1/operations/today"_s)
        .reply(200, todayAnswer(R"({"multi_attempt":1,"stuck_with_courier":1,"stale_warehouse":1})"));
    const struct {
        int width;
        int columns;
    } cases[] = {{992, 4}, {640, 2}, {290, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        open(QSize(c.width, 900));
        ASSERT_TRUE(waitUntil([&] { return cards().size() == 3 && cards()[0]->width() > 0; }));
        auto* grid = findByKey<QWidget>(section, u"today-decisions-grid"_s);
        ASSERT_TRUE(waitUntil([&] { return grid->width() > 0; }));
        // The columns share what is left after gaps of 10, rounded down: a grid 992 wide with four
        // columns gives (992 - 30) / 4 = 240. The three cards keep that quarter width and do not
        // stretch over the empty fourth column.
        const int expected = (grid->width() - 10 * (c.columns - 1)) / c.columns;
        EXPECT_TRUE(waitUntil([&] { return cards()[0]->width() == expected; })) << cards()[0]->width() << " " << expected;
        // The second card shares the first one's row unless there is a single column, where it
        // moves below.
        EXPECT_EQ(cards()[1]->y() == cards()[0]->y(), c.columns > 1);
        // Compactness follows the card's own width, not the section's.
        EXPECT_EQ(cards()[0]->isCompact(), expected < DecisionCard::compactBelow);
    }
}
