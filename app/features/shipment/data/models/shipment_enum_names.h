#pragma once

#include "features/shipment/data/models/shipment_query.h"
#include "features/shipment/data/models/shipment_status.h"

#include <optional>

namespace tarvo {

// The values' own names ("pendingPickup", "createdAt"), as the app's stored forms write them; never the
// backend's texts.
QString shipmentStatusName(ShipmentStatus status);
// The status whose name (never its stored text) equals the text exactly; nothing otherwise.
std::optional<ShipmentStatus> shipmentStatusFromName(const QString& name);
QString shipmentSortFieldName(ShipmentSortField field);

}  // namespace tarvo
