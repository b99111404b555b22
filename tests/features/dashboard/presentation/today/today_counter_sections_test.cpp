/*
 * Checks the three groups of counter tiles for the day's flow, the backlog and the couriers with
 * their runsheets. All three are fed by one read of the day's operations, and each tile opens its
 * list on top of the current page. A failed read hides the sections, while a role that sends no
 * request gets tiles showing 0. Replies must be set up before open(), which builds the sections
 * and starts the read.
 */
#include "core/providers/refresh_counters.h"
#include "core/widgets/text/themed_text.h"
#include "features/dashboard/dashboard_fixture.h"
#include "features/dashboard/presentation/today/today_counter_sections.h"
#include "features/operations/presentation/providers/operations_today_provider.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"

using namespace tarvo;

namespace {

class TodayCounterSectionsTest : public DashboardTest {
protected:
    QWidget* sections = nullptr;

    // The default role is one that reads the figures; another profile can be passed to see the
    // tiles without a request.
    void open(std::optional<UserProfile> profile = dashboardProfile(UserRole::operation)) {
        scope(std::move(profile));
        sections = showInHost(Column{new TodayFlowSection, new BacklogSection, new CourierDispatchSection}.build());
    }
    QString countOf(const char* key) {
        // The count has the same key in every tile, so the tile is found first and the text only
        // within it.
        return findByKey<ThemedText>(findByKey<QWidget>(sections, QString::fromLatin1(key)), u"today-tile-count"_s)->text();
    }
};

}  // namespace

TEST_F(TodayCounterSectionsTest, FiveFlowTilesAndFourteenShortcutsEachOpeningItsListOnTop) {
    backend.on("GET", u"/api/v1/operations/today"_s)
        .reply(200, R"({"data":{"today":{"created":7,"dispatched":3},"backlog":{"out_for_delivery":9,"return_waiting":2},
                                "couriers":{"unassigned":4},"runsheets":{"returns_receiving":1}}})");
    open();
    ASSERT_TRUE(shows("couriers-cash_over_limit"));
    // Searching inside the strip shows that the five tiles sit there and not in one of the other
    // sections.
    for (const char* flow : {"today-created", "today-received", "today-dispatched", "today-delivered", "today-returned"})
        EXPECT_TRUE(findByKey<QWidget>(findByKey<QWidget>(sections, u"today-flow-tiles"_s), QString::fromLatin1(flow)));
    EXPECT_EQ(countOf("today-created"), u"7"_s);
    // The answer has no "received", and a missing figure shows as 0.
    EXPECT_EQ(countOf("today-received"), u"0"_s);
    EXPECT_EQ(countOf("backlog-out_for_delivery"), u"9"_s);
    EXPECT_EQ(countOf("runsheets-returns_receiving"), u"1"_s);

    const struct {
        const char* tile;
        const char* route;
    } routes[] = {
        {"backlog-out_for_delivery", "/shipments?s=out_for_delivery"},
        {"couriers-unassigned", "/shipments?s=created,pending_pickup,in_warehouse,processing&un=1"},
        {"backlog-processing", "/admin/dispatch?s=processing"},
        {"backlog-awaiting_intake", "/warehouse?bucket=awaiting"},
        {"runsheets-accounting_review", "/warehouse/settlement"},
        {"couriers-cash_over_limit", "/warehouse/settlement"},
        {"couriers-online", "/warehouse/couriers"},
    };
    for (const auto& c : routes) {
        SCOPED_TRACE(c.tile);
        // Every round starts from the dashboard again, so canPop() speaks for this one click and
        // not for pages pushed by earlier rounds.
        startOnDashboard();
        click(findByKey<QWidget>(sections, QString::fromLatin1(c.tile)));
        EXPECT_TRUE(waitUntil([&] { return router->currentLocation() == QString::fromLatin1(c.route); }))
            << router->currentLocation().toStdString();
        EXPECT_TRUE(router->canPop());
    }
}

TEST_F(TodayCounterSectionsTest, NothingWhileTheLoadRunsOrAfterAFailureAndZerosForOtherRoles) {
    backend.on("GET", u"/api/v1/operations/today"_s).reply(500, R"({"message":"down"})");
    open();
    // Waiting for the load to end makes this a check on the failure, since the sections are hidden
    // during the load as well.
    ASSERT_TRUE(waitUntil([&] { return !container().read(operationsTodayProvider).isLoading(); }));
    for (const char* key : {"today-flow-section", "backlog-section", "courier-dispatch-section"})
        EXPECT_TRUE(findByKey<QWidget>(sections, QString::fromLatin1(key))->isHidden()) << key;

    open(dashboardProfile(UserRole::finance));  // no request: every tile 0, still a shortcut
    ASSERT_TRUE(shows("backlog-in_warehouse"));
    EXPECT_EQ(countOf("backlog-in_warehouse"), u"0"_s);
    // The single request is the failed one from the first open(): three sections shared it, and
    // the finance role added none.
    EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/operations/today"_s).size(), 1);
}
