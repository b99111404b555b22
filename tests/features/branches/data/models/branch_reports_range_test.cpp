/*
 * Checks how a date preset and a local moment become a UTC range with an Arabic label, and how a
 * requested start is clamped to the outgoing transfer coverage. Both tests pin the time zone to
 * Cairo first, because QDateTime(date, time) means local time while the expected instants are
 * written in UTC. One test walks a table of presets around the clock changes, the other compares
 * ranges with each other and then probes the clamp at its edge.
 */
#include "features/branches/data/models/branch_reports_models.h"

#include "core/utils/iso_date_time.h"
#include "support/qt_printers.h"
#include "support/scoped_time_zone.h"

#include <gtest/gtest.h>

using namespace tarvo;

// Cairo's clocks jump from 00:00 to 01:00 on 24 April 2026 and fall back from 24:00 to 23:00 at the end
// of 29 October 2026: whole local days stay whole across both.
TEST(BranchReportsDateRangeTest, RangesAreWholeLocalDaysAcrossCairosTimeChanges) {
    const ScopedTimeZone cairo("Africa/Cairo");
    const struct {
        const char* name;
        BranchReportsDatePreset preset;
        QDate today;
        // The end is the first instant of the next local day. 29 October 2026 runs from 21:00Z on
        // the 28th (midnight at UTC+3) to 22:00Z on the 29th (midnight at UTC+2), which is 25
        // hours, while 24 April has only 23. The last N days count today, so seven days up to 28
        // April begin on the 22nd.
        const char* start;
        const char* end;
        QString label;
    } cases[] = {
        {"today, whose midnight is skipped", BranchReportsDatePreset::today, QDate(2026, 4, 24),
         "2026-04-23T22:00:00.000Z", "2026-04-24T21:00:00.000Z", u"اليوم (2026-04-24)"_s},
        {"seven days over the spring change", BranchReportsDatePreset::last7Days, QDate(2026, 4, 28),
         "2026-04-21T22:00:00.000Z", "2026-04-28T21:00:00.000Z", u"آخر 7 أيام (2026-04-22 إلى 2026-04-28)"_s},
        {"today, the 25-hour day", BranchReportsDatePreset::today, QDate(2026, 10, 29), "2026-10-28T21:00:00.000Z",
         "2026-10-29T22:00:00.000Z", u"اليوم (2026-10-29)"_s},
        {"thirty days over the autumn change", BranchReportsDatePreset::last30Days, QDate(2026, 11, 2),
         "2026-10-03T21:00:00.000Z", "2026-11-02T22:00:00.000Z", u"آخر 30 يوم (2026-10-04 إلى 2026-11-02)"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // 01:30 on 24 April lies just after the skipped hour, and 23:45 on 29 October happens
        // twice. Neither may move the range, which depends on the local date alone.
        for (const QTime at : {QTime(1, 30), QTime(23, 45)}) {
            const BranchReportsDateRange range = BranchReportsDateRange::forPreset(c.preset, QDateTime(c.today, at));
            EXPECT_EQ(isoDateTimeText(range.startUtc), QString::fromLatin1(c.start));
            EXPECT_EQ(isoDateTimeText(range.endUtc), QString::fromLatin1(c.end));
            EXPECT_EQ(range.label, c.label);
            EXPECT_EQ(range.preset, c.preset);
        }
    }
}

TEST(BranchReportsDateRangeTest, RangesOfOneDayAreEqualAndTheCoverageStartIsTheLaterInstant) {
    const ScopedTimeZone cairo("Africa/Cairo");
    const auto morning = BranchReportsDateRange::forPreset(BranchReportsDatePreset::last7Days,
                                                           QDateTime(QDate(2026, 9, 1), QTime(8, 0)));
    auto evening = BranchReportsDateRange::forPreset(BranchReportsDatePreset::last7Days,
                                                     QDateTime(QDate(2026, 9, 1), QTime(23, 59)));
    // Equality and hash must leave the label out, so a changed text may not split two equal
    // ranges.
    evening.label = u"another label"_s;
    EXPECT_EQ(morning, evening);
    EXPECT_EQ(qHash(morning), qHash(evening));
    // Two minutes after the evening moment a new local day has begun, so both ends move on by a
    // day.
    EXPECT_NE(morning, BranchReportsDateRange::forPreset(BranchReportsDatePreset::last7Days,
                                                         QDateTime(QDate(2026, 9, 2), QTime(0, 1))));

    const QDateTime coverage = outgoingTransferCoverageStartUtc();
    EXPECT_EQ(isoDateTimeText(coverage), u"2026-09-07T00:00:00.000Z"_s);
    // The clamp takes the later instant: one second too early is raised to the coverage start,
    // while a start two days after it is kept.
    EXPECT_EQ(effectiveOutgoingStartUtc(coverage.addSecs(-1)), coverage);
    EXPECT_EQ(effectiveOutgoingStartUtc(coverage), coverage);
    EXPECT_EQ(effectiveOutgoingStartUtc(coverage.addDays(2)), coverage.addDays(2));
}
