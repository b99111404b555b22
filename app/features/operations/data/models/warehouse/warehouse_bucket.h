#pragma once

#include "features/shipment/data/models/shipment_query.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <array>
#include <optional>

namespace tarvo {

struct OperationsToday;

// What the warehouse answers for, in the order its chips show.
enum class WarehouseBucket { awaiting, custody, processing, returnsAwaitingMerchant };

inline constexpr std::array<WarehouseBucket, 4> warehouseBuckets{
    WarehouseBucket::awaiting, WarehouseBucket::custody, WarehouseBucket::processing,
    WarehouseBucket::returnsAwaitingMerchant};

// The bucket's fixed list: its statuses (and, for processing, assigned rows only), no search, active
// rows, newest first, 50 a page.
ShipmentQuery warehouseBucketQuery(WarehouseBucket bucket);
// Its figure in the day's backlog.
qint64 warehouseBucketCount(WarehouseBucket bucket, const OperationsToday& today);
// The bucket an address names by "bucket": "awaiting", "custody", "processing" or "returns"; any other
// value names none.
std::optional<WarehouseBucket> warehouseBucketFromRoute(const std::optional<QString>& value);

// A shortcut into the shipment table: shipments of these statuses not updated for `age`.
struct WarehouseAgingShortcut {
    QString arabic;
    QString english;
    QList<ShipmentStatus> statuses;
    qint64 ageSeconds = 0;

    // "/shipments?s=...&ub=" with the local wall time `now` less the age.
    QString target(const QDateTime& now) const;
};

// Not received for a day, in the warehouse for three, ready but not out for two.
const QList<WarehouseAgingShortcut>& warehouseAgingShortcuts();

}  // namespace tarvo
