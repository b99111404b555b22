#include "features/admin/presentation/providers/report_date_providers.h"

#include "core/providers/app_timing_providers.h"
#include "framework/state/provider_container.h"
#include "support/scoped_time_zone.h"

#include <gtest/gtest.h>
#include <memory>

using namespace tarvo;

namespace {

// The holders of one process, as of a given local moment in Cairo (clocks go forward an hour at the
// midnight that begins 26 April 2024 and back at the one ending 31 October 2024).
class ReportDatesInCairo : public ::testing::Test {
protected:
    const ScopedTimeZone cairo{"Africa/Cairo"};
    QDateTime now;
    std::unique_ptr<ProviderContainer> container;

    void at(QDate day, QTime time = QTime(15, 20)) {
        now = QDateTime(day, time);
        container = std::make_unique<ProviderContainer>(std::vector<ProviderOverride>{
            clockProvider.overrideWithValue(std::function<QDateTime()>([this] { return now; }))});
    }
};

TEST_F(ReportDatesInCairo, TheKpiRangeRunsFromTwentyNineCalendarDaysBackToToday) {
    const struct {
        QDate today;
        QDate start;
    } cases[] = {
        {QDate(2025, 3, 31), QDate(2025, 3, 2)},
        // 29 × 24 hours before this midnight would be 20 April at 23:00, a day too early.
        {QDate(2024, 5, 20), QDate(2024, 4, 21)},
        {QDate(2024, 11, 20), QDate(2024, 10, 22)},
        // Today's midnight does not exist (clocks jump to 01:00): the range still ends on today.
        {QDate(2024, 4, 26), QDate(2024, 3, 28)},
    };
    for (const auto& c : cases) {
        at(c.today);
        const ExecutiveKpiRange range = container->read(executiveKpiRangeProvider);
        EXPECT_EQ(range.start.date(), c.start) << c.today.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(range.end.date(), c.today) << c.today.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(range.start, c.start.startOfDay());
        EXPECT_EQ(range.end, c.today.startOfDay());
    }
}

TEST_F(ReportDatesInCairo, SettingARangeOrADayKeepsOnlyTheirLocalCalendarDays) {
    at(QDate(2025, 3, 10));
    container->read(executiveKpiRangeProvider.notifier())
        .setRange(QDateTime(QDate(2025, 3, 5), QTime(23, 59)), QDateTime(QDate(2025, 3, 1), QTime(0, 1)));
    const ExecutiveKpiRange range = container->read(executiveKpiRangeProvider);
    EXPECT_EQ(range.start, QDate(2025, 3, 5).startOfDay());
    EXPECT_EQ(range.end, QDate(2025, 3, 1).startOfDay());  // no ordering check
    // A moment given in UTC counts by its Cairo day: 23:30 UTC on 9 March is 01:30 on the 10th.
    EXPECT_EQ(container->read(adminReportDateProvider), QDate(2025, 3, 10).startOfDay());
    container->read(adminReportDateProvider.notifier())
        .setDate(QDateTime(QDate(2025, 3, 9), QTime(23, 30), Qt::UTC));
    EXPECT_EQ(container->read(adminReportDateProvider), QDate(2025, 3, 10).startOfDay());
}

}  // namespace
