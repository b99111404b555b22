/*
 * Checks that sellerPeriodRange gives the first and last day of a period, each as the start of
 * that local day. A table pairs a period and a date taken as today with the two days expected, and
 * one loop runs it. The time zone is set first, since the local times built later depend on it.
 */
#include "features/seller/data/models/seller_period.h"

#include "support/qt_printers.h"
#include "support/scoped_time_zone.h"

#include <gtest/gtest.h>

using namespace tarvo;

// Cairo's clocks jump from 00:00 to 01:00 on 26 April 2024.
TEST(SellerPeriod, RangesAreWholeLocalDaysSteppedBackByTheCalendar) {
    ScopedTimeZone cairo("Africa/Cairo");
    const struct {
        const char* name;
        SellerPeriod period;
        QDate today;
        QDate from;
        QDate to;
    } cases[] = {
        {"last month on 31 March", SellerPeriod::lastMonth, QDate(2024, 3, 31), QDate(2024, 2, 1), QDate(2024, 2, 29)},
        {"last month in a plain year", SellerPeriod::lastMonth, QDate(2023, 3, 31), QDate(2023, 2, 1),
         QDate(2023, 2, 28)},
        {"last month in January", SellerPeriod::lastMonth, QDate(2024, 1, 15), QDate(2023, 12, 1), QDate(2023, 12, 31)},
        {"this month on its first day", SellerPeriod::thisMonth, QDate(2024, 3, 1), QDate(2024, 3, 1),
         QDate(2024, 3, 1)},
        {"this month", SellerPeriod::thisMonth, QDate(2024, 3, 31), QDate(2024, 3, 1), QDate(2024, 3, 31)},
        {"seven days the day after the spring change", SellerPeriod::last7Days, QDate(2024, 4, 27),
         QDate(2024, 4, 21), QDate(2024, 4, 27)},
        {"thirty days over the spring change", SellerPeriod::last30Days, QDate(2024, 5, 10), QDate(2024, 4, 11),
         QDate(2024, 5, 10)},
        {"seven days on the day whose midnight is skipped", SellerPeriod::last7Days, QDate(2024, 4, 26),
         QDate(2024, 4, 20), QDate(2024, 4, 26)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [from, to] = sellerPeriodRange(c.period, QDateTime(c.today, QTime(23, 59)));
        // Compared with startOfDay() and not with 00:00, as 26 April has no midnight here. Six
        // steps of 24 hours back from 27 April 00:00 would land on 20 April at 23:00, not on 21
        // April.
        EXPECT_EQ(from, c.from.startOfDay());
        EXPECT_EQ(to, c.to.startOfDay());
    }
    // If the zone were not in force, the spring rows above would prove little.
    EXPECT_EQ(QDate(2024, 4, 26).startOfDay().time(), QTime(1, 0)) << "the day starts when its clock does";
}
