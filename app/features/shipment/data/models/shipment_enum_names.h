#pragma once

#include "core/models/shipment_status.h"
#include "features/shipment/data/models/shipment_query.h"

#include <optional>

namespace tarvo {

// The sort field's own name ("createdAt"), as the app's stored forms write it; never the backend's text.
QString shipmentSortFieldName(ShipmentSortField field);

}  // namespace tarvo
