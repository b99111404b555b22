/*
 * Parses the text once, in the initialiser list, and lets the result choose the chip's kind and
 * label. A recognised status gets a bound label; other text is set once and stays as it came.
 */
#include "core/widgets/status/shipment_status_value_badge.h"

#include "core/models/shipment_status.h"
#include "core/widgets/status/shipment_status_kind.h"
#include "framework/view/text_binding.h"

namespace tarvo {

ShipmentStatusValueBadge::ShipmentStatusValueBadge(const QString& statusText, QWidget* parent)
    : AppStatusChip({}, AppStatusKind::neutral, parent), status_(tryParseShipmentStatus(statusText)) {
    setObjectName(u"shipment_status_value_badge"_s);
    setDense(true);
    if (status_) {
        setKind(shipmentStatusKind(*status_));
        bindText(this, &AppStatusChip::setLabel, shipmentStatusText(*status_));
    } else {
        setLabel(statusText);
    }
}

}  // namespace tarvo
