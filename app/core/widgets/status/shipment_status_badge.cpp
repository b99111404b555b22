/*
 * Fixes the chip's kind at construction from the status, while the label starts empty and is
 * filled through a text binding.
 */
#include "core/widgets/status/shipment_status_badge.h"

#include "core/widgets/status/shipment_status_kind.h"
#include "framework/view/text_binding.h"

namespace tarvo {

ShipmentStatusBadge::ShipmentStatusBadge(ShipmentStatus status, bool dense, QWidget* parent)
    : AppStatusChip({}, shipmentStatusKind(status), parent), status_(status) {
    setObjectName(u"shipment_status_badge"_s);
    setDense(dense);
    bindText(this, &AppStatusChip::setLabel, shipmentStatusText(status));
}

}  // namespace tarvo
