/*
 * Checks how a courier is read from JSON and when that courier counts as silent. Reading is
 * lenient for the name, cash, online flag and last position, which fall back to their defaults,
 * but strict for the two counts, which raise TypeError on a wrong type.
 */
#include "features/dashboard/data/models/field_courier.h"

#include "core/utils/type_error.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace tarvo;

TEST(FieldCourier, ReadsEachFieldItsOwnWayAndRefusesCountsThatAreNoNumbers) {
    const FieldCourier read = FieldCourier::fromJson(Json::parse(
        R"({"name":"  Samir  ","active_count":2.8,"delivered_today":5,"cash_on_hand":"1250.5","is_online":true,
            "last_seen_at":"2025-03-31T08:00:00Z"})"));
    EXPECT_EQ(read.name, u"Samir"_s);
    EXPECT_EQ(read.activeCount, 2);
    EXPECT_EQ(read.deliveredToday, 5);
    EXPECT_EQ(read.cashOnHand, 1250.5);
    EXPECT_TRUE(read.online);
    ASSERT_TRUE(read.lastSeen);
    // QDateTime equality compares moments, so 08:00 UTC equals the same moment in local time; the
    // time spec therefore needs its own check.
    EXPECT_EQ(*read.lastSeen, QDateTime(QDate(2025, 3, 31), QTime(8, 0), Qt::UTC));
    EXPECT_EQ(read.lastSeen->timeSpec(), Qt::LocalTime);

    // Each value here is unusable in its own way, and the text "true" is no boolean, so the result
    // must equal a default courier.
    const FieldCourier sparse = FieldCourier::fromJson(
        Json::parse(R"({"name":null,"cash_on_hand":"a lot","is_online":"true","last_seen_at":"yesterday"})"));
    EXPECT_EQ(sparse, FieldCourier());
    EXPECT_EQ(FieldCourier::fromJson(Json::parse(R"({"cash_on_hand":"nan"})")).cashOnHand, 0);  // never NaN
    EXPECT_EQ(FieldCourier::fromJson(Json::parse(R"({"cash_on_hand":"inf"})")).cashOnHand, 0);
    // Without a trailing Z the text is taken as local time, not UTC.
    const FieldCourier local = FieldCourier::fromJson(Json::parse(R"({"last_seen_at":"2025-03-31T08:00:00"})"));
    EXPECT_EQ(local.lastSeen, QDateTime(QDate(2025, 3, 31), QTime(8, 0)));

    for (const char* wrong : {R"({"active_count":"2"})", R"({"delivered_today":[1]})"}) {
        SCOPED_TRACE(wrong);
        EXPECT_THROW(FieldCourier::fromJson(Json::parse(wrong)), TypeError);
    }
}

// The limit is strict and counts milliseconds: 1,800,000 ms is not silent, 1,800,001 ms is, and
// cutting to whole seconds would miss that last one. With no active shipments a courier is never
// silent, even without a position. A position from the future has a negative age, so it stays
// under the limit.
TEST(FieldCourier, SilentOnlyWithShipmentsAndNoPositionForMoreThanThirtyMinutes) {
    const QDateTime now(QDate(2025, 3, 31), QTime(10, 30));
    const struct {
        const char* name;
        qint64 active;
        std::optional<QDateTime> lastSeen;
        bool silent;
    } cases[] = {
        {"shipments and no position", 2, std::nullopt, true},
        {"exactly thirty minutes", 1, now.addSecs(-1800), false},
        {"a moment over thirty minutes", 1, now.addMSecs(-1'800'001), true},
        {"no shipments, three hours", 0, now.addSecs(-3 * 3600), false},
        {"no shipments, no position", 0, std::nullopt, false},
        {"a position from the future", 1, now.addSecs(120), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FieldCourier courier;
        courier.activeCount = c.active;
        courier.lastSeen = c.lastSeen;
        EXPECT_EQ(courier.silentFor(now), c.silent);
    }
}
