/*
 * Drives the accounting report providers through a real provider container against a fake backend,
 * with the clock held at 10 March 2025, 15:20 in Cairo. The date range feeds the report, and the
 * signed-in user feeds both the repository and the report. Caching and range changes are judged by
 * the GET requests the backend recorded, ownership by the report and repository that come back.
 */
#include "features/admin/presentation/providers/accounting_reports_provider.h"

#include "core/network/laravel/backend_session.h"
#include "core/network/laravel/laravel_auth_events.h"
#include "core/providers/app_timing_providers.h"
#include "features/admin/data/repositories/accounting_reports_repository.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "framework/state/provider_container.h"
#include "support/scoped_time_zone.h"
#include "support/wait_until.h"

#include <memory>

using namespace tarvo;

namespace {

const char* const aReport = R"({"data":{"summary":{"net_profit":1},"period":{},"merchant_statements":[]}})";

class AccountingProvidersTest : public ShipmentBackendTest {
protected:
    // Members are initialised in order, so the zone has to stand before the local date-times that
    // depend on it.
    const ScopedTimeZone cairo{"Africa/Cairo"};
    QDateTime now = QDateTime(QDate(2025, 3, 10), QTime(15, 20));
    // The override reads now through this at every call, so the container must not outlive the
    // fixture.
    std::unique_ptr<ProviderContainer> container = std::make_unique<ProviderContainer>(std::vector<ProviderOverride>{
        clockProvider.overrideWithValue(std::function<QDateTime()>([this] { return now; }))});

    void TearDown() override {
        container.reset();
        ShipmentBackendTest::TearDown();
    }
    AccountingPrintReports report() { return waitForTask(container->read(accountingPrintReportsProvider.future())); }
    QList<RecordedRequest> reads() const { return backend.requestsTo("GET", u"/api/v1/reports/accounting-print"_s); }
    // The session is seeded before the event goes out, so a listener that reacts to the event
    // already finds the new user. The user id reaches its provider later, hence the wait. A failed
    // assertion here leaves only this helper, not the calling test.
    void signInAs(const QString& id) {
        BackendSession::instance().seed(id, id + u"@x.io"_s, std::nullopt);
        LaravelAuthEvents::instance().emitChange(AuthChangeKind::signedIn);
        ASSERT_TRUE(waitUntil([&] { return container->read(currentUserIdProvider) == id; }));
    }
};

TEST_F(AccountingProvidersTest, TheRangeFollowsItsPresetsAndTheReportFollowsTheRange) {
    backend.on("GET", u"/api/v1/reports/accounting-print"_s).reply(200, aReport);
    report();
    EXPECT_EQ(reads().last().queryValue(u"start_date"_s), u"2025-03-04"_s);
    // A preset counts today as its first day: 30 days back from 10 March starts on 9 February, 29
    // days earlier, and 1 day starts on 10 March itself.
    const struct {
        int days;
        const char* start;
    } presets[] = {{1, "2025-03-10"}, {30, "2025-02-09"}, {7, "2025-03-04"}};
    for (const auto& preset : presets) {
        container->read(accountingReportRangeProvider.notifier()).setPresetDays(preset.days);
        report();
        EXPECT_EQ(reads().last().queryValue(u"start_date"_s), QString::fromLatin1(preset.start)) << preset.days;
        EXPECT_EQ(reads().last().queryValue(u"end_date"_s), u"2025-03-10"_s);
    }
    // The times of day are dropped: 18:00 and 06:00 both become the start of their day.
    container->read(accountingReportRangeProvider.notifier())
        .setRange(QDateTime(QDate(2025, 1, 2), QTime(18, 0)), QDateTime(QDate(2025, 1, 9), QTime(6, 0)));
    EXPECT_EQ(report().range, (AccountingReportRange{QDate(2025, 1, 2).startOfDay(), QDate(2025, 1, 9).startOfDay()}));
    const qsizetype asked = reads().size();
    report();  // kept: nothing asked again until the range, the user or a refresh changes
    EXPECT_EQ(reads().size(), asked);
    container->invalidate(accountingPrintReportsProvider);
    report();
    EXPECT_EQ(reads().size(), asked + 1);
}

TEST_F(AccountingProvidersTest, AnotherSignedInUserGetsARepositoryAndAReportOfTheirOwn) {
    backend.on("GET", u"/api/v1/reports/accounting-print"_s).reply(200, aReport);
    signInAs(u"first"_s);
    EXPECT_EQ(report().ownerId, u"first"_s);
    const auto firstRepository = container->read(accountingReportsRepositoryProvider);
    signInAs(u"second"_s);
    EXPECT_NE(container->read(accountingReportsRepositoryProvider), firstRepository);
    EXPECT_EQ(report().ownerId, u"second"_s);
    EXPECT_EQ(reads().size(), 2);
    // The range stays across users and sign-out.
    container->read(accountingReportRangeProvider.notifier()).setPresetDays(1);
    BackendSession::instance().clear();
    LaravelAuthEvents::instance().emitChange(AuthChangeKind::signedOut);
    ASSERT_TRUE(waitUntil([&] { return !container->read(currentUserIdProvider); }));
    // The range is turned back into its preset: 10 March to 10 March is 1 day.
    EXPECT_EQ(AccountingReportRange::presetFor(container->read(accountingReportRangeProvider)), 1);
}

}  // namespace
