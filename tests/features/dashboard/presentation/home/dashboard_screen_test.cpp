/*
 * Tests the dashboard page as a whole: which blocks a role gets, what the refresh reads again, and
 * how failed statistics and a language switch show. The fixture queues successful replies, open()
 * builds the page for a profile in a scope of its own, and the tests then look widgets up by key.
 * Blocks load independently, so a test waits for the block it needs before it looks at others.
 * Seller mode and language are set outside the page and must be in place before open(), except
 * where the switch itself is tested.
 */
#include "core/localization/business_terms.h"
#include "core/widgets/text/clamped_text.h"
#include "core/widgets/text/themed_text.h"
#include "features/dashboard/dashboard_fixture.h"
#include "features/dashboard/presentation/dashboard_screens.h"
#include "features/dashboard/presentation/home/dashboard_screen.h"
#include "features/dashboard/presentation/home/welcome_header.h"
#include "features/dashboard/presentation/providers/field_couriers_provider.h"
#include "features/operations/presentation/providers/operations_today_provider.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"

#include <QtTest/QTest>

using namespace tarvo;

namespace {

// Makes the backend's audit reply with rows numbered from AWB0, so a test can ask for more rows
// than the block shows.
QByteArray auditRows(int count) {
    Json rows = Json::array();
    for (int at = 0; at < count; ++at)
        rows.push_back({{"action", "UPDATE"}, {"table_name", "shipments"}, {"new_data", {{"tracking_number", "AWB" + std::to_string(at)}}},
                        {"created_at", "2025-03-01T08:05:00Z"}});
    return QByteArray::fromStdString(Json{{"data", rows}}.dump());
}

class DashboardScreenTest : public DashboardTest {
protected:
    // Points at the page shown last. A test that opens a second page must set it again, or has()
    // would search the old one.
    DashboardScreen* screen = nullptr;

    void SetUp() override {
        DashboardTest::SetUp();
        backend.on("GET", u"/api/v1/dashboard"_s).reply(200, R"({"data":{"total_shipments":12,"delivered":6,"recent_activity":[]}})");
        backend.on("GET", u"/api/v1/shipments/summary"_s).reply(200, R"({"data":{"total":4,"by_status":{"delivered":1}}})");
        backend.on("GET", u"/api/v1/operations/today"_s).reply(200, R"({"data":{"attention":{"multi_attempt":1}}})");
        backend.on("GET", u"/api/v1/admin/audit-logs"_s).reply(200, auditRows(25));
    }
    void open(std::optional<UserProfile> profile, QSize size = QSize(1280, 1600)) {
        scope(std::move(profile));
        screen = showPage(new DashboardScreen(shellDashboardParts()), size);
        // The header is built after the profile is known, so the page exists for a while without
        // it. Waiting here lets callers read the title at once.
        waitUntil([&] { return screen->findChild<WelcomeHeader*>(); });
    }
    // Looks once, without waiting, and also finds widgets that are hidden.
    bool has(const char* key) { return screen->findChild<QWidget*>(QString::fromLatin1(key)) != nullptr; }
    QString headerTitle() {
        // Searches inside the header first, so a title with the same key elsewhere on the page
        // cannot be picked up.
        return findByKey<ThemedText>(findByKey<QWidget>(screen, u"welcome-header"_s), u"welcome-title-text"_s)->text();
    }
};

}  // namespace

TEST_F(DashboardScreenTest, WhatEachRoleSees) {
    // Seller mode changes the page of an administrator and of finance, but a platform owner keeps
    // the full operations page with 13 tiles.
    const struct {
        const char* name;
        UserRole role;
        bool seller;
        const char* title;
        bool setup, operational, workflow, recent, audit;
        int tiles;
    } cases[] = {
        {"administrator", UserRole::admin, false, "3PL Operations Control Center", true, true, true, true, true, 13},
        {"administrator in seller mode", UserRole::admin, true, "Your store", true, false, false, true, true, 8},
        {"platform owner in seller mode", UserRole::platformOwner, true, "Platform Control Center", true, true, true, true,
         true, 13},
        {"operation", UserRole::operation, false, "3PL Operations Control Center", true, true, true, true, false, 11},
        {"hub manager", UserRole::hubManager, false, "3PL Operations Control Center", true, true, true, false, false, 6},
        {"finance", UserRole::finance, false, "3PL Operations Control Center", false, false, true, false, false, 0},
        {"finance in seller mode", UserRole::finance, true, "Your store", false, false, false, false, false, 8},
        {"merchant", UserRole::merchant, false, "Merchant Workspace", false, false, true, false, false, 4},
        {"courier", UserRole::courier, false, "Courier Operations", false, false, true, false, false, 1},
        {"customer service", UserRole::customerService, false, "3PL Operations Control Center", true, true, true, false,
         false, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set on every pass, as the value would otherwise carry over from the case before.
        BusinessTerms::setSeller(c.seller);
        open(dashboardProfile(c.role));
        // The remaining checks look once without waiting, so the page must have its figures first.
        ASSERT_TRUE(waitUntil([&] { return has("premium-dashboard-stats"); }));
        EXPECT_EQ(headerTitle(), QString::fromLatin1(c.title));
        // Asks whether the section is in the tree, not whether it can be seen. The card's own test
        // has it hidden for roles such as operation that are expected to have it here.
        EXPECT_EQ(has("setup-checklist"), c.setup);
        EXPECT_EQ(has("today-decision-section"), c.operational);
        EXPECT_EQ(has("couriers-in-field-section"), c.operational);
        // The seller's section takes the place of the operational ones: an administrator in seller
        // mode gets it, a platform owner keeps the operational sections, and finance has neither.
        EXPECT_EQ(has("seller-home-section"), c.seller && c.setup && !c.operational);
        EXPECT_EQ(has("guided-workflow"), c.workflow);
        EXPECT_EQ(has("recent-activity-list"), c.recent);
        EXPECT_EQ(has("audit-log-block"), c.audit);
        // Tiles are keyed by their route, as in quick-action-/shipments. The slash in the pattern
        // keeps quick-actions-heading out of the count, which matters for finance, where the
        // heading stands over 0 tiles.
        EXPECT_EQ(screen->findChildren<QWidget*>(QRegularExpression(u"^quick-action-/"_s)).size(), c.tiles);
        EXPECT_TRUE(has("quick-actions-heading"));
    }
}

TEST_F(DashboardScreenTest, TheAuditLogShowsTheLatestTenAndTheGreetingFollowsTheProfile) {
    open(dashboardProfile(UserRole::admin, u"Nour Hassan"_s));
    ASSERT_TRUE(shows("audit-log"));
    // The backend sends 25 rows, so the limit of ten is the page's own.
    EXPECT_EQ(screen->findChildren<QWidget*>(u"audit-row"_s).size(), 10);
    EXPECT_EQ(findByKey<ThemedText>(screen, u"audit-row-title"_s)->text(), u"Update - Shipments"_s);
    EXPECT_EQ(findByKey<ThemedText>(screen, u"welcome-greeting"_s)->text(), u"Welcome, Nour Hassan"_s);
    ASSERT_TRUE(shows("recent-activity-empty"));
    EXPECT_EQ(findByKey<ThemedText>(screen, u"recent-activity-empty"_s)->text(), u"No recent activity yet"_s);

    // A profile that failed: no role, "Unspecified", the staff steps of the workflow.
    scope(std::nullopt, {userProfileProvider.overrideWith([](Ref&) -> QCoro::Task<std::optional<UserProfile>> {
              // The co_return below is never reached, but it makes this lambda a coroutine.
              // Without it the exception would leave the call itself and not arrive as a failed
              // task.
              throw std::runtime_error("profile down");
              co_return std::nullopt;
          })});
    screen = showPage(new DashboardScreen(DashboardParts{}));
    // This page is not opened through open(), so the wait for the failed profile to settle is made
    // here.
    ASSERT_TRUE(waitUntil([&] { return screen->findChild<QWidget*>(u"welcome-greeting"_s); }));
    EXPECT_EQ(findByKey<ThemedText>(screen, u"welcome-greeting"_s)->text(), u"Welcome, Unspecified"_s);
    EXPECT_FALSE(has("audit-log-block"));
    EXPECT_TRUE(has("guided-workflow"));
}

TEST_F(DashboardScreenTest, TheRefreshReadsWhatThePartsShowAgainWithoutTheAuditLog) {
    open(dashboardProfile(UserRole::admin));
    ASSERT_TRUE(shows("audit-log"));
    // Reads still under way from the opening would be mixed with those of the refresh, so both
    // providers have to settle before the count is taken.
    ASSERT_TRUE(waitUntil([&] {
        return !container().read(operationsTodayProvider).isLoading() && !container().read(fieldCouriersProvider).isLoading();
    }));
    for (int turn = 0; turn < 10; ++turn) QCoreApplication::processEvents();
    const qsizetype before = backend.requests().size();
    QTest::keySequence(screen, QKeySequence::Refresh);
    // Exactly two: one read from the opening and one from the refresh.
    ASSERT_TRUE(waitUntil([&] { return backend.requestsTo("GET", u"/api/v1/dashboard"_s).size() == 2; }));
    ASSERT_TRUE(waitUntil([&] {
        return backend.requestsTo("GET", u"/api/v1/operations/today"_s).size() == 2 &&
               backend.requestsTo("GET", u"/api/v1/couriers/field-today"_s).size() == 2 &&
               backend.requestsTo("GET", u"/api/v1/exceptions/summary"_s).size() == 2;
    }));
    // Gives an unwanted extra read time to show up before the counts are checked.
    for (int turn = 0; turn < 10; ++turn) QCoreApplication::processEvents();
    EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/admin/audit-logs"_s).size(), 1);
    // A ceiling, not an exact count: one refresh must not set off a chain of repeated reads.
    EXPECT_LE(backend.requests().size() - before, 12);
}

TEST_F(DashboardScreenTest, FailedStatisticsSayWhyWithoutARetryAndLeaveTheRestOfThePageUsable) {
    const struct {
        const char* language;
        const char* title;
    } languages[] = {{"en", "Unable to load data"}, {"ar", "تعذر تحميل البيانات"}};
    for (const auto& c : languages) {
        SCOPED_TRACE(c.language);
        ScopedLanguage language(QString::fromLatin1(c.language));
        // Drops the good reply from the setup and queues two others: the first read fails with 422
        // and the next one, from the refresh, succeeds. Clearing on each pass starts the second
        // language at the failure again.
        backend.on("GET", u"/api/v1/dashboard"_s)
            .clear()
            .reply(422, R"({"message":"stats unavailable"})")
            .reply(200, R"({"data":{"total_shipments":12,"recent_activity":[]}})");
        startOnDashboard();
        open(dashboardProfile(UserRole::admin));
        ASSERT_TRUE(shows("dashboard-stats-error"));
        // The backend is shared by both languages, so its count keeps growing and the check at the
        // end compares with this value.
        const qsizetype statsReads = requestsTo("/api/v1/dashboard");
        auto* error = findByKey<QWidget>(screen, u"dashboard-stats-error"_s);
        // The title is the app's own and follows the language, while the message is the backend's
        // text and stays as sent in both.
        EXPECT_EQ(findByKey<ClampedText>(error, u"app_error_title"_s)->text(), QString::fromUtf8(c.title));
        EXPECT_EQ(findByKey<ClampedText>(error, u"app_error_message"_s)->text(), u"stats unavailable"_s);
        // The button is part of the error view but hidden, so its visibility is checked and not
        // its absence.
        EXPECT_FALSE(findByKey<QWidget>(error, u"app_error_retry"_s)->isVisible());
        EXPECT_FALSE(has("premium-dashboard-stats"));
        EXPECT_FALSE(has("recent-activity-list"));

        // The other blocks stay: the audit log shows and a quick action opens its page.
        ASSERT_TRUE(shows("audit-log"));
        ASSERT_TRUE(shows("quick-actions-heading"));
        click(screen, u"quick-action-/shipments"_s);
        EXPECT_TRUE(waitUntil([&] { return router->currentLocation() == u"/shipments"_s; }));
        // The refresh, the desktop's pull down, reads the statistics again.
        QTest::keySequence(screen, QKeySequence::Refresh);
        // This read takes the second queued reply, so the figures replace the error.
        EXPECT_TRUE(shows("premium-dashboard-stats"));
        EXPECT_EQ(requestsTo("/api/v1/dashboard"), statsReads + 1);
    }
}

// The statistics' error is told again in the language switched to.
TEST_F(DashboardScreenTest, TheStatisticsErrorFollowsALanguageSwitch) {
    backend.on("GET", u"/api/v1/dashboard"_s).clear().reply(500, R"({"message":"down"})");
    ScopedLanguage::set(u"ar"_s);
    open(dashboardProfile(UserRole::admin));
    ASSERT_TRUE(waitUntil([&] { return has("dashboard-stats-error"); }));
    // Finds the widget anew on each call, because a language switch may replace it and a kept
    // pointer would then be stale.
    const auto errorTexts = [&] {
        return shownTexts(findByKey<QWidget>(screen, u"dashboard-stats-error"_s)).join(u" | "_s);
    };
    // Checked before the switch, since the absence of Arabic afterwards would prove nothing if
    // there had been none to begin with.
    EXPECT_TRUE(holdsArabicLetter(errorTexts())) << errorTexts().toStdString();
    ScopedLanguage english(u"en"_s);
    // The page is not opened again; one turn of the event loop has to be enough for the shown
    // error to change its words.
    QCoreApplication::processEvents();
    EXPECT_FALSE(holdsArabicLetter(errorTexts())) << errorTexts().toStdString();
}
