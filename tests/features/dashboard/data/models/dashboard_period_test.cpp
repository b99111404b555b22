/*
 * Checks how a period key and a calendar day become the created_from and created_to filters of the
 * dashboard summary, and how the role can add a filter on the user's own id. The key and the day
 * first make a window; role, user id and window then make the filters. Both bounds are local
 * wall-clock texts without an offset, so the cases around clock changes run in a fixture that sets
 * the process's time zone and restores it afterwards.
 */
#include "features/dashboard/data/models/dashboard_period.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <QtCore/QByteArray>
#include <ctime>

using namespace tarvo;

namespace {

// Cairo's clocks jump from 00:00 to 01:00 on 26 April 2024 and fall back from 24:00 to 23:00 at the end
// of 31 October 2024.
class InCairo : public ::testing::Test {
protected:
    void SetUp() override {
        // Kept apart from the value because qgetenv gives an empty array both for an unset
        // variable and for one set to nothing.
        hadZone_ = qEnvironmentVariableIsSet("TZ");
        savedZone_ = qgetenv("TZ");
        qputenv("TZ", "Africa/Cairo");
        // The C library keeps the zone it last read, so a changed TZ has to be announced here and
        // again after the restore.
        tzset();
    }
    void TearDown() override {
        if (hadZone_)
            qputenv("TZ", savedZone_);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    bool hadZone_ = false;
    QByteArray savedZone_;
};

}  // namespace

// Days are counted on the calendar, not in hours: seven days before 27 April is 20 April at 00:00,
// while taking 168 hours off that midnight would give 19 April at 23:00. The window includes
// today, so "7_days" touches eight dates. Where midnight does not exist, the day starts at its
// first real moment, 01:00.
TEST_F(InCairo, PeriodsAreWholeLocalDaysAcrossTheTimeChanges) {
    const struct {
        const char* name;
        const char* key;
        QDate today;
        const char* from;
        const char* to;
    } cases[] = {
        {"today on 31 March", "today", QDate(2024, 3, 31), "2024-03-31T00:00:00.000", "2024-03-31T23:59:59.000"},
        {"today on the day whose midnight is skipped", "today", QDate(2024, 4, 26), "2024-04-26T01:00:00.000",
         "2024-04-26T23:59:59.000"},
        {"seven days over the spring change", "7_days", QDate(2024, 4, 27), "2024-04-20T00:00:00.000",
         "2024-04-27T23:59:59.000"},
        {"today on the day with a repeated hour", "today", QDate(2024, 10, 31), "2024-10-31T00:00:00.000",
         "2024-10-31T23:59:59.000"},
        {"seven days over the autumn change", "7_days", QDate(2024, 11, 1), "2024-10-25T00:00:00.000",
         "2024-11-01T23:59:59.000"},
        {"thirty days over the autumn change", "30_days", QDate(2024, 11, 15), "2024-10-16T00:00:00.000",
         "2024-11-15T23:59:59.000"},
        {"an unknown key is thirty days", "90_days", QDate(2024, 11, 15), "2024-10-16T00:00:00.000",
         "2024-11-15T23:59:59.000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Json filters = dashboardSummaryFilters(u"hub_manager"_s, u"u1"_s,
                                                     dashboardPeriodWindow(QString::fromLatin1(c.key), c.today));
        EXPECT_EQ(filters, (Json{{"created_from", c.from}, {"created_to", c.to}}));
    }
}

TEST(DashboardPeriod, TheMerchantAndTheCourierAreNarrowedToTheirOwnShipments) {
    const DashboardPeriodWindow window = dashboardPeriodWindow(u"today"_s, QDate(2025, 3, 31));
    const struct {
        const char* role;
        Json narrowing;
    } cases[] = {
        {"merchant", Json{{"merchant_id", "u7"}}},
        {"courier", Json{{"courier_id", "u7"}}},
        {"hub_manager", Json::object()},
        {"customer_service", Json::object()},
        {"finance", Json::object()},
        {"employee", Json::object()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.role);
        Json expected = c.narrowing;
        expected["created_from"] = "2025-03-31T00:00:00.000";
        expected["created_to"] = "2025-03-31T23:59:59.000";
        EXPECT_EQ(dashboardSummaryFilters(QString::fromLatin1(c.role), u"u7"_s, window), expected);
    }
}

// Keys match exactly, including case and underscore; an empty or unknown one becomes "30_days".
TEST(DashboardPeriod, OnlyTheThreeKeysAreKept) {
    for (const char* key : {"today", "7_days", "30_days"})
        EXPECT_EQ(normalizedDashboardPeriod(QString::fromLatin1(key)), QString::fromLatin1(key));
    for (const char* key : {"", "7days", "TODAY", "1_year"}) EXPECT_EQ(normalizedDashboardPeriod(QString::fromLatin1(key)), u"30_days"_s);
}
