/*
 * Checks where the dashboard figures come from for each role and when they are fetched again. A
 * profile is put in place with scope(), the stats provider is read or watched through the
 * container, and the requests recorded by the fake backend show which endpoint was asked and with
 * which filters. Roles on the shipment summary send the selected period, so changing it causes a
 * new read, while the administrator figures are requested without one. The date checks depend on
 * the fixture's today being 31 March 2025.
 */
#include "features/dashboard/presentation/providers/dashboard_providers.h"

#include "features/dashboard/dashboard_fixture.h"
#include "support/wait_until.h"

using namespace tarvo;

namespace {

class DashboardStatsProviderTest : public DashboardTest {
protected:
    Json stats() { return waitForTask(container().read(dashboardStatsProvider.future())); }
};

}  // namespace

TEST_F(DashboardStatsProviderTest, EachRoleReadsItsOwnRoadAndTheSignedOutReadNothing) {
    // The two endpoints answer with different totals, 9 and 4, so the figure itself shows which
    // one was used.
    backend.on("GET", u"/api/v1/dashboard"_s).reply(200, R"({"data":{"total_shipments":9,"active_shipments":2}})");
    backend.on("GET", u"/api/v1/shipments/summary"_s).reply(200, R"({"data":{"total":4,"by_status":{"delivered":3}}})");
    const struct {
        const char* name;
        std::optional<UserProfile> profile;
        const char* path;
        // The one id filter the role must send, or null when the request has to cover all
        // shipments the endpoint returns.
        const char* narrowedBy;
        qint64 total;
    } cases[] = {
        {"platform owner", dashboardProfile(UserRole::platformOwner), "/api/v1/dashboard", nullptr, 9},
        {"admin", dashboardProfile(UserRole::admin), "/api/v1/dashboard", nullptr, 9},
        {"operation", dashboardProfile(UserRole::operation), "/api/v1/dashboard", nullptr, 9},
        {"hub manager", dashboardProfile(UserRole::hubManager), "/api/v1/shipments/summary", nullptr, 4},
        {"customer service", dashboardProfile(UserRole::customerService), "/api/v1/shipments/summary", nullptr, 4},
        {"finance", dashboardProfile(UserRole::finance), "/api/v1/shipments/summary", nullptr, 4},
        {"employee", dashboardProfile(UserRole::employee), "/api/v1/shipments/summary", nullptr, 4},
        {"merchant", dashboardProfile(UserRole::merchant), "/api/v1/shipments/summary", "merchant_id", 4},
        {"courier", dashboardProfile(UserRole::courier), "/api/v1/shipments/summary", "courier_id", 4},
        {"signed out", std::nullopt, nullptr, nullptr, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scope(c.profile);
        // Counted after scope() so that only requests made by the stats read enter the difference.
        // The backend is shared by all rows, so an absolute count would keep growing.
        const qsizetype before = backend.requests().size();
        const Json read = stats();
        // An assertion that stops the test, because last() below would otherwise look at an older
        // row's request.
        ASSERT_EQ(backend.requests().size() - before, c.path ? 1 : 0);
        if (!c.path) {
            EXPECT_EQ(read, Json::object());
            continue;
        }
        const RecordedRequest& sent = backend.requests().last();
        EXPECT_EQ(sent.path, QString::fromLatin1(c.path));
        // The summary names its count total and the dashboard total_shipments. If neither is
        // there, -1 comes back, which matches no expected figure.
        EXPECT_EQ(read.value(read.contains("total") ? "total" : "total_shipments", -1), c.total);
        if (QString::fromLatin1(c.path).endsWith(u"summary"_s)) {
            // The default thirty days end with today, 31 March 2025.
            EXPECT_EQ(sent.queryValue(u"created_from"_s), u"2025-03-01T00:00:00.000"_s);
            EXPECT_EQ(sent.queryValue(u"created_to"_s), u"2025-03-31T23:59:59.000"_s);
            // Both keys are checked for every summary role: a merchant must send merchant_id=u1
            // and no courier_id, a courier the reverse, and a hub manager neither.
            for (const char* key : {"merchant_id", "courier_id"}) {
                const bool narrowed = c.narrowedBy && qstrcmp(key, c.narrowedBy) == 0;
                EXPECT_EQ(sent.queryValue(QString::fromLatin1(key)), narrowed ? u"u1"_s : QString()) << key;
            }
        } else {
            EXPECT_TRUE(sent.rawQueryString.isEmpty());
        }
    }
}

TEST_F(DashboardStatsProviderTest, APickedPeriodIsReadAgainAndAFailureStaysUntilTheNextRead) {
    // One reply per read, in order: the default period, 7_days, today, and the read forced by
    // invalidate().
    backend.on("GET", u"/api/v1/shipments/summary"_s)
        .reply(200, R"({"data":{"total":4}})")
        .reply(500, R"({"message":"down"})")
        .reply(200, R"({"data":{"total":"4"}})")
        .reply(200, R"({"data":{"total":6}})");
    scope(dashboardProfile(UserRole::hubManager));
    // Held to the end of the test, so the provider is being listened to while the period changes.
    auto watched = container().watch(dashboardStatsProvider, [](const AsyncValue<Json>&) {});
    ASSERT_TRUE(waitUntil([&] { return container().read(dashboardStatsProvider).hasValue(); }));

    container().read(selectedDateRangeProvider.notifier()).set(u"7_days"_s);
    ASSERT_TRUE(waitUntil([&] { return container().read(dashboardStatsProvider).hasError(); }));
    // The start is today less the number of days: 31 − 7 = 24 March, just as the default thirty
    // give 1 March.
    EXPECT_EQ(backend.requests().last().queryValue(u"created_from"_s), u"2025-03-24T00:00:00.000"_s);

    container().read(selectedDateRangeProvider.notifier()).set(u"today"_s);
    // Waits for loading to end and not for hasError(), since the failure of the previous read
    // already satisfies that.
    ASSERT_TRUE(waitUntil([&] { return !container().read(dashboardStatsProvider).isLoading(); }));
    EXPECT_TRUE(container().read(dashboardStatsProvider).hasError());  // a count sent as text fails the read
    // The new start date confirms that the third request went out, so the error belongs to this
    // read and is not just the one left from 7_days.
    EXPECT_EQ(backend.requests().last().queryValue(u"created_from"_s), u"2025-03-31T00:00:00.000"_s);

    // The period stays on today; invalidating alone is enough to replace the error with a fresh
    // value.
    container().invalidate(dashboardStatsProvider);
    ASSERT_TRUE(waitUntil([&] { return !container().read(dashboardStatsProvider).isLoading(); }));
    EXPECT_EQ(container().read(dashboardStatsProvider).value()["total"], 6);
    EXPECT_EQ(requestsTo("/api/v1/shipments/summary"), 4);
}

TEST_F(DashboardStatsProviderTest, AnAdministratorsFiguresDoNotDependOnThePeriod) {
    backend.on("GET", u"/api/v1/dashboard"_s).reply(200, R"({"total_shipments":9})").reply(200, R"({"total_shipments":9})");
    scope(dashboardProfile(UserRole::admin));
    const Json thirtyDays = stats();
    container().read(selectedDateRangeProvider.notifier()).set(u"today"_s);
    EXPECT_EQ(stats(), thirtyDays);
    // Each stats() call sent its own request, so the equality above compares two replies and not
    // one cached value with itself.
    EXPECT_EQ(requestsTo("/api/v1/dashboard"), 2);
    EXPECT_EQ(requestsTo("/api/v1/shipments/summary"), 0);
}
