/*
 * Checks the optional home screen from its switch on the labs page to the dashboard that shows it.
 * The setting lives in static state and in the store: the switch and the back button write to the
 * store, and loadSaved brings the value back from it. Role and seller mode can overrule the
 * setting. Each test sets the flags and the profile before it builds a page.
 */
#include "core/providers/tarvo_labs.h"
#include "core/widgets/text/themed_text.h"
#include "features/dashboard/dashboard_fixture.h"
#include "features/dashboard/presentation/today/lab_aware_dashboard.h"
#include "features/dashboard/presentation/today/lab_today_home_screen.h"
#include "features/labs/presentation/providers/lab_providers.h"
#include "features/labs/presentation/screens/labs_screen.h"
#include "support/view_helpers.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>

using namespace tarvo;

namespace {

class LabScreensTest : public DashboardTest {
protected:
    // The base goes first because it prepares the backend used below. The flag is static and would
    // otherwise carry over from one test to the next.
    void SetUp() override {
        DashboardTest::SetUp();
        TarvoLabs::setTodayHomeEnabled(false);
        backend.on("GET", u"/api/v1/operations/today"_s)
            .reply(200, R"({"data":{"today":{"created":3,"returned":1},"backlog":{"out_for_delivery":5}}})");
    }
    void TearDown() override {
        DashboardTest::TearDown();
        // Leaves the flag off for whatever test runs next in the same process.
        TarvoLabs::setTodayHomeEnabled(false);
    }
};

}  // namespace

TEST_F(LabScreensTest, StaffSwitchTheNewFirstScreenOnAndTheSwitchSurvivesARestart) {
    scope(dashboardProfile(UserRole::customerService));
    auto* labs = showPage(new LabsScreen);
    ASSERT_TRUE(shows("lab-today-home-switch"));
    auto* toggle = findByKey<QCheckBox>(labs, u"lab-today-home-switch"_s);
    EXPECT_TRUE(toggle->isEnabled());
    EXPECT_FALSE(toggle->isChecked());
    click(toggle);
    // One click has to reach both places: the provider that pages read now and the store that the
    // next start reads.
    EXPECT_TRUE(container().read(labTodayHomeProvider));
    EXPECT_EQ(store->getBool(TarvoLabs::todayHomeKey()), true);
    ASSERT_TRUE(shows("lab-today-open"));
    click(labs, u"lab-today-open"_s);
    ASSERT_TRUE(waitUntil([&] { return router->currentLocation() == u"/dashboard"_s; }));

    // Clears the value in memory while the store still holds true, so the true found after loading
    // can only have come from the store.
    TarvoLabs::setTodayHomeEnabled(false);
    TarvoLabs::loadSaved(*store);  // as at the next start
    EXPECT_TRUE(TarvoLabs::todayHomeEnabled());
}

TEST_F(LabScreensTest, AMerchantSeesTheSwitchOffAndDisabledWithTheNote) {
    // The setting is on, so the unchecked and disabled switch below is due to the merchant's role
    // and not to the setting.
    TarvoLabs::setTodayHomeEnabled(true);
    scope(dashboardProfile(UserRole::merchant));
    auto* labs = showPage(new LabsScreen);
    ASSERT_TRUE(shows("lab-today-home-note"));
    auto* toggle = findByKey<QCheckBox>(labs, u"lab-today-home-switch"_s);
    EXPECT_FALSE(toggle->isEnabled());
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_FALSE(labs->findChild<QWidget*>(u"lab-today-open"_s));
}

TEST_F(LabScreensTest, TheDashboardShowsTheLabHomeOnlyForStaffOutsideSellerModeAndBackBringsTheUsualOne) {
    // The first row meets every condition; each of the others breaks a single one: seller mode,
    // role or setting.
    const struct {
        const char* name;
        UserRole role;
        bool lab;
        bool seller;
        bool labHome;
    } cases[] = {
        {"customer service, lab on", UserRole::customerService, true, false, true},
        {"customer service in seller mode", UserRole::customerService, true, true, false},
        {"a merchant", UserRole::merchant, true, false, false},
        {"lab off", UserRole::admin, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TarvoLabs::setTodayHomeEnabled(c.lab);
        BusinessTerms::setSeller(c.seller);
        scope(dashboardProfile(c.role));
        auto* dashboard = showPage(new LabAwareDashboard(DashboardParts{}));
        EXPECT_EQ(dashboard->showsLabHome(), c.labHome);
        // Compares the widget tree with what the dashboard reports, so a flag that changed without
        // the screen following it would be noticed.
        EXPECT_EQ(dashboard->findChild<LabTodayHomeScreen*>() != nullptr, c.labHome);
    }
    // Seller mode is static too, and the last part needs it off for the lab home to appear.
    BusinessTerms::setSeller(false);

    TarvoLabs::setTodayHomeEnabled(true);
    scope(dashboardProfile(UserRole::operation));
    auto* dashboard = showPage(new LabAwareDashboard(DashboardParts{}));
    ASSERT_TRUE(dashboard->showsLabHome());
    ASSERT_TRUE(shows("lab-today-back"));
    // Going back switches the same dashboard widget over in place and also stores false, so the
    // choice holds at the next start.
    click(dashboard, u"lab-today-back"_s);
    EXPECT_FALSE(dashboard->showsLabHome());
    EXPECT_EQ(store->getBool(TarvoLabs::todayHomeKey()), false);
    ASSERT_TRUE(shows("dashboard-screen"));
}

TEST_F(LabScreensTest, TheLabHomeSumsTheDayUpAndTheAskBoxSearchesOrAsksThePalette) {
    TarvoLabs::setTodayHomeEnabled(true);
    // Set before the screen is built: 9:15 gives the morning greeting, and the date gives "Monday
    // 31 March". The spaces around the name in the profile must not reach the greeting.
    now = QDateTime(QDate(2025, 3, 31), QTime(9, 15));
    scope(dashboardProfile(UserRole::admin, u" Nour Hassan "_s));
    auto* home = showPage(new LabTodayHomeScreen(DashboardParts{}));
    // The summary appears only once the backend has answered. Nothing was delivered in that
    // answer, so the sentence has no part for it.
    ASSERT_TRUE(waitUntil([&] {
        return findByKey<ThemedText>(home, u"lab-today-summary"_s)->text() == u"Today: 3 new, 1 returned, 5 with couriers now."_s;
    }));
    EXPECT_EQ(findByKey<ThemedText>(home, u"lab-today-greeting"_s)->text(), u"Good morning, Nour"_s);
    EXPECT_EQ(findByKey<ThemedText>(home, u"lab-today-date"_s)->text(), u"Monday 31 March"_s);

    startOnDashboard();
    auto* ask = findByKey<QLineEdit>(home, u"lab-today-ask"_s);
    // Letters together with digits count as a shipment code, so the search opens the list with the
    // text as its query.
    typeText(ask, u"AB123"_s);
    click(home, u"lab-today-search"_s);
    ASSERT_TRUE(waitUntil([&] { return router->currentLocation() == u"/shipments?q=AB123"_s; }));
    EXPECT_FALSE(router->canPop());  // the lab home replaces the page
    EXPECT_EQ(ask->text(), u"AB123"_s);

    // Earlier steps have already caused reads, so the refresh is measured against the number so
    // far and must add exactly one.
    const qsizetype reads = backend.requestsTo("GET", u"/api/v1/operations/today"_s).size();
    home->refresh();
    ASSERT_TRUE(waitUntil([&] { return backend.requestsTo("GET", u"/api/v1/operations/today"_s).size() == reads + 1; }));
}
