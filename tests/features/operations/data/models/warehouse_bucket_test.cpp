/*
 * Pins down how a warehouse bucket maps to its shipment query, its backlog figure and its route
 * word, and how the ageing shortcuts build table addresses. The bucket is the shared key: a route
 * word yields it, and the query and count are both looked up from it. The shortcuts stand apart
 * and depend on the time passed in.
 */
#include "features/operations/data/models/operations_today.h"
#include "features/operations/data/models/warehouse/warehouse_bucket.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {
using S = ShipmentStatus;
using B = WarehouseBucket;
}  // namespace

TEST(WarehouseBucket, EachBucketHasItsFixedQueryAndBacklogFigure) {
    // The four figures differ, so a bucket reading its neighbour's field fails; a default-built
    // value must count 0 for each bucket.
    const OperationsToday today{.backlogAwaitingIntake = 4,
                                .backlogInWarehouse = 9,
                                .backlogProcessing = 2,
                                .backlogReturnWaiting = 7};
    struct Case {
        B bucket;
        QList<S> statuses;
        bool assignedOnly;
        qint64 count;
    } const cases[] = {
        {B::awaiting, {S::created, S::pendingPickup}, false, 4},
        {B::custody, {S::inWarehouse, S::lineInWarehouse}, false, 9},
        {B::processing, {S::processing}, true, 2},
        {B::returnsAwaitingMerchant, {S::returnInWarehouse}, false, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.bucket));
        // Only statuses and assignedOnly are set, so the remaining compared fields must keep their
        // defaults.
        ShipmentQuery expected;
        expected.statuses = c.statuses;
        expected.assignedOnly = c.assignedOnly;
        EXPECT_EQ(warehouseBucketQuery(c.bucket), expected);
        EXPECT_EQ(warehouseBucketQuery(c.bucket).pageSize, 50);
        EXPECT_TRUE(warehouseBucketQuery(c.bucket).search.isEmpty());
        EXPECT_EQ(warehouseBucketCount(c.bucket, today), c.count);
        EXPECT_EQ(warehouseBucketCount(c.bucket, OperationsToday()), 0);
    }
}

TEST(WarehouseBucket, TheAddressNamesABucketOnlyByItsFourWords) {
    EXPECT_EQ(warehouseBucketFromRoute(u"awaiting"_s), B::awaiting);
    EXPECT_EQ(warehouseBucketFromRoute(u"custody"_s), B::custody);
    EXPECT_EQ(warehouseBucketFromRoute(u"processing"_s), B::processing);
    EXPECT_EQ(warehouseBucketFromRoute(u"returns"_s), B::returnsAwaitingMerchant);
    // Matching is exact: a capital, the enumerator's own name, a leading space and an empty word
    // give no bucket.
    for (const QString& other : {u""_s, u"Returns"_s, u"returnsAwaitingMerchant"_s, u" custody"_s})
        EXPECT_EQ(warehouseBucketFromRoute(other), std::nullopt) << other.toStdString();
    EXPECT_EQ(warehouseBucketFromRoute(std::nullopt), std::nullopt);
}

TEST(WarehouseBucket, AgeingShortcutsOpenTheTableAtTheLocalTimeLessTheirAge) {
    const QDateTime now(QDate(2024, 3, 1), QTime(9, 30, 15));
    const QList<WarehouseAgingShortcut>& shortcuts = warehouseAgingShortcuts();
    ASSERT_EQ(shortcuts.size(), 3);
    EXPECT_EQ(shortcuts[0].english, u"Not received for over a day"_s);
    // One day before 1 March 2024 is 29 February, as the year is a leap year; the colons of the
    // time are percent-encoded.
    EXPECT_EQ(shortcuts[0].target(now), u"/shipments?s=created,pending_pickup&ub=2024-02-29T09%3A30%3A15.000"_s);
    EXPECT_EQ(shortcuts[1].arabic, u"في المخزن من أكتر من 3 أيام"_s);
    EXPECT_EQ(shortcuts[1].target(now), u"/shipments?s=in_warehouse,line_in_warehouse&ub=2024-02-27T09%3A30%3A15.000"_s);
    EXPECT_EQ(shortcuts[2].target(now), u"/shipments?s=processing&ub=2024-02-28T09%3A30%3A15.000"_s);
    // A clock in UTC still gives the local wall time.
    EXPECT_EQ(shortcuts[2].target(now.toUTC()), shortcuts[2].target(now));
}
