#pragma once

#include "core/models/shipment_status.h"
#include "core/utils/json.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

namespace tarvo {

// The queues of a branch's warehouse, in the order the warehouse tab offers them; the position picks
// the statuses asked for.
enum class BranchWarehouseQueue { all, inWarehouse, processing, returns };

// The queue's chip text, Arabic in both languages.
QString branchWarehouseQueueLabel(BranchWarehouseQueue queue);
// The shipment statuses the queue asks for.
QStringList branchWarehouseQueueStatuses(BranchWarehouseQueue queue);
// Whether the queue asks the backend to leave out shipments on an active transfer (the two queues that
// hold "processing").
bool branchWarehouseQueueExcludesActiveTransfers(BranchWarehouseQueue queue);

// A branch warehouse's counters; `total` is the sum of the three queue counts, not the count of `all`.
struct BranchWarehouseSummary {
    qint64 total = 0;
    qint64 inWarehouseCount = 0;
    qint64 processingCount = 0;
    qint64 returnsCount = 0;
    qint64 incomingTransfersCount = 0;
    qint64 courierReturnsCount = 0;

    friend bool operator==(const BranchWarehouseSummary&, const BranchWarehouseSummary&) = default;
};

// One row of a warehouse page.
struct BranchWarehouseShipmentItem {
    QString id;
    QString trackingNumber;
    QString customerName;
    QString customerPhone;
    QString customerAddress;
    QString city;  // "customer_city" (an empty text kept), else "city"
    double amountToCollect = 0;
    ShipmentStatus status = ShipmentStatus::created;
    std::optional<QString> courierId;
    std::optional<QString> courierName;
    std::optional<qint64> runsheetId;
    QDateTime createdAt;
    std::optional<QString> merchantId;
    std::optional<QString> merchantName;
    std::optional<QString> storeName;

    bool hasCourier() const { return courierId && !courierId->isEmpty(); }

    // Fails with TypeError when "id" is no text or a known key holds another JSON kind; a missing or
    // unreadable time reads as `now`.
    static BranchWarehouseShipmentItem fromJson(const Json& json, const QDateTime& now = QDateTime::currentDateTime());
    friend bool operator==(const BranchWarehouseShipmentItem&, const BranchWarehouseShipmentItem&) = default;
};

}  // namespace tarvo
