#pragma once

#include <QtCore/QString>
#include <optional>

namespace tarvo {

// The fifteen shipment statuses, in the backend's order.
enum class ShipmentStatus {
    created,
    pendingPickup,
    inWarehouse,
    processing,
    outForDelivery,
    delivered,
    partialDelivered,
    returned,
    returnInWarehouse,
    lineInWarehouse,
    notReceivedFromCourier,
    returnedToMerchant,
    rescheduled,
    lost,
    damaged,
};

// The stored text of a status ("pending_pickup").
QString shipmentStatusDbValue(ShipmentStatus status);
// The status whose stored text or camel-case name equals the trimmed text exactly; nothing otherwise.
std::optional<ShipmentStatus> tryParseShipmentStatus(const QString& text);

}  // namespace tarvo
