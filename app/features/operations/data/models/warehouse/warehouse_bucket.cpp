/*
 * Ties each warehouse bucket to its shipment query, its figure for the day and its route word, and
 * builds the links of the aging shortcuts. The query wraps the bucket's statuses in a fixed
 * filter, order and page size. The figure is read from the day's numbers and not by running that
 * query, so changing a bucket's statuses here leaves its number as it was.
 */
#include "features/operations/data/models/warehouse/warehouse_bucket.h"

#include "features/operations/data/models/operations_today.h"
#include "features/shipment/data/models/shipment_deep_link.h"

namespace tarvo {

namespace {

using S = ShipmentStatus;

constexpr qint64 secondsPerDay = 86'400;

QList<ShipmentStatus> bucketStatuses(WarehouseBucket bucket) {
    switch (bucket) {
    case WarehouseBucket::awaiting: return {S::created, S::pendingPickup};
    case WarehouseBucket::custody: return {S::inWarehouse, S::lineInWarehouse};
    case WarehouseBucket::processing: return {S::processing};
    case WarehouseBucket::returnsAwaitingMerchant: return {S::returnInWarehouse};
    }
    // Reached only by a value outside the four enumerators. With no default case, a compiler can
    // warn when a new bucket is not handled.
    return {};
}

}  // namespace

ShipmentQuery warehouseBucketQuery(WarehouseBucket bucket) {
    ShipmentQuery query;
    query.statuses = bucketStatuses(bucket);
    query.assignedOnly = bucket == WarehouseBucket::processing;
    query.rowState = ShipmentRowState::active;
    query.sortField = ShipmentSortField::createdAt;
    query.sortDirection = SortDirection::desc;
    query.pageSize = 50;
    return query;
}

qint64 warehouseBucketCount(WarehouseBucket bucket, const OperationsToday& today) {
    switch (bucket) {
    case WarehouseBucket::awaiting: return today.backlogAwaitingIntake;
    case WarehouseBucket::custody: return today.backlogInWarehouse;
    case WarehouseBucket::processing: return today.backlogProcessing;
    case WarehouseBucket::returnsAwaitingMerchant: return today.backlogReturnWaiting;
    }
    return 0;
}

std::optional<WarehouseBucket> warehouseBucketFromRoute(const std::optional<QString>& value) {
    if (!value) return std::nullopt;
    if (*value == u"awaiting") return WarehouseBucket::awaiting;
    if (*value == u"custody") return WarehouseBucket::custody;
    if (*value == u"processing") return WarehouseBucket::processing;
    // The route word is "returns", not the enumerator's name, and the comparison is
    // case-sensitive.
    if (*value == u"returns") return WarehouseBucket::returnsAwaitingMerchant;
    return std::nullopt;
}

// Only the statuses and the cutoff are set; the other fields, assignedOnly among them, keep the
// query's defaults.
QString WarehouseAgingShortcut::target(const QDateTime& now) const {
    ShipmentQuery stale;
    stale.statuses = statuses;
    // Counts elapsed seconds back from now: an age of 2 days is 172,800 seconds, so across a
    // daylight saving change the wall time shifts by the clock's change.
    stale.updatedBefore = now.toLocalTime().addSecs(-ageSeconds);
    return shipmentDeepLinkUri(stale);
}

const QList<WarehouseAgingShortcut>& warehouseAgingShortcuts() {
    // Built on the first call and shared by reference afterwards. Each age is also spelled out in
    // both labels, so the three must be changed together.
    static const QList<WarehouseAgingShortcut> shortcuts{
        {u"متستلمتش من أكتر من يوم"_s, u"Not received for over a day"_s, {S::created, S::pendingPickup},
         secondsPerDay},
        {u"في المخزن من أكتر من 3 أيام"_s, u"In the warehouse for over 3 days"_s, {S::inWarehouse, S::lineInWarehouse},
         3 * secondsPerDay},
        {u"جاهزة ومطلعتش من أكتر من يومين"_s, u"Ready but not out for over 2 days"_s, {S::processing},
         2 * secondsPerDay},
    };
    return shortcuts;
}

}  // namespace tarvo
