#pragma once

#include <QtCore/QString>
#include <optional>

namespace tarvo {

// The fifteen shipment statuses, in their fixed order (query signatures write their positions).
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

inline constexpr int shipmentStatusCount = 15;

// The stored text of a status ("pending_pickup"), as the backend and JSON carry it.
QString shipmentStatusDbValue(ShipmentStatus status);
// The status whose stored text or name equals the text exactly (no trimming, case-sensitive); every
// other text, and none, reads as created.
ShipmentStatus parseShipmentStatus(const std::optional<QString>& text);
// The status whose stored text or name equals the trimmed text exactly; nothing otherwise.
std::optional<ShipmentStatus> tryParseShipmentStatus(const QString& text);

// The value's own name ("pendingPickup"), as the app's stored forms write it; never the backend's text.
QString shipmentStatusName(ShipmentStatus status);
// The status whose name (never its stored text) equals the text exactly; nothing otherwise.
std::optional<ShipmentStatus> shipmentStatusFromName(const QString& name);

}  // namespace tarvo
