/*
 * Translates shipment statuses into the coarser vocabulary of chip kinds, from which the colours
 * then follow. Status text is parsed before it takes the same path, and labels are handed out as a
 * callable instead of a finished string.
 */
#include "core/widgets/status/shipment_status_kind.h"

#include "core/localization/app_localization_context.h"
#include "core/models/shipment_status.h"
#include "core/models/shipment_status_label.h"
#include "core/widgets/status/app_status_kind.h"

namespace tarvo {

AppStatusKind shipmentStatusKind(ShipmentStatus status) {
    switch (status) {
    case ShipmentStatus::created:
    case ShipmentStatus::lineInWarehouse:
    // A parcel back with its merchant is neutral, unlike returned and returnInWarehouse, whose
    // kinds both resolve to red.
    case ShipmentStatus::returnedToMerchant: return AppStatusKind::neutral;
    case ShipmentStatus::pendingPickup: return AppStatusKind::pending;
    case ShipmentStatus::inWarehouse: return AppStatusKind::info;
    case ShipmentStatus::processing: return AppStatusKind::accent;
    case ShipmentStatus::outForDelivery: return AppStatusKind::inTransit;
    case ShipmentStatus::delivered: return AppStatusKind::delivered;
    case ShipmentStatus::partialDelivered: return AppStatusKind::partial;
    case ShipmentStatus::returnInWarehouse: return AppStatusKind::danger;
    case ShipmentStatus::rescheduled: return AppStatusKind::warning;
    case ShipmentStatus::returned:
    case ShipmentStatus::notReceivedFromCourier:
    case ShipmentStatus::lost:
    case ShipmentStatus::damaged: return AppStatusKind::returned;
    }
    return AppStatusKind::neutral;
}

quint32 shipmentStatusColor(const QString& statusText, quint32 fallback) {
    const std::optional<ShipmentStatus> status = tryParseShipmentStatus(statusText);
    return status ? AppStatusKindX::fg(shipmentStatusKind(*status)) : fallback;
}

TextSource shipmentStatusText(ShipmentStatus status) {
    // The status is captured by value, so the callable can outlive this call. It looks the label
    // up on each call, which lets a binding pick up a new language.
    return [status] { return ShipmentStatusLabel::forStatus(status); };
}

}  // namespace tarvo
