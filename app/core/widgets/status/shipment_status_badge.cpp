#include "core/widgets/status/shipment_status_badge.h"

#include "core/localization/app_localization_context.h"
#include "core/widgets/status/shipment_status_kind.h"
#include "features/shipment/data/models/shipment_status_label.h"

namespace tarvo {

ShipmentStatusBadge::ShipmentStatusBadge(ShipmentStatus status, bool dense, QWidget* parent)
    : AppStatusChip({}, shipmentStatusKind(status), parent), status_(status) {
    setObjectName(u"shipment_status_badge"_s);
    setDense(dense);
    retranslateUi();
}

void ShipmentStatusBadge::retranslateUi() {
    setLabel(ShipmentStatusLabel::of(status_, AppLocalizationContext().isEn()));
}

}  // namespace tarvo
