/*
 * Pins the exact wording of the courier card in English and Arabic, where the last argument
 * selects English when true. The functions take plain values, including the current time, so
 * neither a clock nor a widget is needed. The freshness cases sit on the borders between live,
 * minutes and hours.
 */
#include "features/dashboard/presentation/today/couriers_in_field_texts.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace tarvo;

TEST(CouriersInFieldTexts, FreshnessInMinutesThenWholeHours) {
    const QDateTime now(QDate(2025, 3, 31), QTime(10, 30));
    // Ages are cut down, not rounded: 3599 seconds are 59 minutes and 12600 seconds, three and a
    // half hours, read 3h. Under 60 seconds counts as live, and so does a time in the future,
    // which keeps negative ages out of the text.
    const struct {
        const char* name;
        std::optional<QDateTime> lastSeen;
        const char* english;
        const char* arabic;
    } cases[] = {
        {"no position", std::nullopt, "No location yet", "مفيش موقع لسه"},
        {"just now", now.addSecs(-59), "Live now", "متصل دلوقتي"},
        {"in the future", now.addSecs(300), "Live now", "متصل دلوقتي"},
        {"one minute", now.addSecs(-60), "Seen 1m ago", "آخر ظهور من 1 د"},
        {"59 minutes 59 seconds", now.addSecs(-3599), "Seen 59m ago", "آخر ظهور من 59 د"},
        {"exactly an hour", now.addSecs(-3600), "Seen 1h ago", "آخر ظهور من 1 س"},
        {"three hours and a half", now.addSecs(-12600), "Seen 3h ago", "آخر ظهور من 3 س"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(courierFreshness(c.lastSeen, now, true), QString::fromUtf8(c.english));
        EXPECT_EQ(courierFreshness(c.lastSeen, now, false), QString::fromUtf8(c.arabic));
    }
}

TEST(CouriersInFieldTexts, SummaryWarningDeliveriesAndTheDispatchButton) {
    EXPECT_EQ(fieldCouriersSummary(12, 5, true), u"Delivered 12 · 5 still out"_s);
    EXPECT_EQ(fieldCouriersSummary(12, 5, false), u"سلموا 12 · لسه معاهم 5"_s);
    EXPECT_EQ(silentCouriersWarning(2, true), u"2 courier(s) with shipments sent no location update for over 30 minutes."_s);
    EXPECT_EQ(silentCouriersWarning(2, false), u"2 مندوب معاه شحنات ومبعتش مكانه من أكتر من 30 دقيقة."_s);
    EXPECT_EQ(courierDeliveredOf(0, 0, true), u"Delivered 0 of 0"_s);
    // The number 1234 appears without a thousands separator, in the Arabic text too.
    EXPECT_EQ(courierDeliveredOf(3, 1234, false), u"سلم 3 من 1234"_s);
    // The arguments are the couriers in total and the rows shown. With 6 of 6 nothing is left out,
    // so the button names the desk; with 7 of 6 it gives the total of 7, not the 1 that is hidden.
    EXPECT_EQ(fieldCouriersButton(6, 6, true), u"Open dispatch desk"_s);
    EXPECT_EQ(fieldCouriersButton(7, 6, true), u"All couriers (7)"_s);
    EXPECT_EQ(fieldCouriersButton(7, 6, false), u"عرض كل المناديب (7)"_s);
}
