#include "core/widgets/status/shipment_status_value_badge.h"

#include "core/localization/app_localization_context.h"
#include "core/widgets/status/shipment_status_kind.h"
#include "features/shipment/data/models/shipment_status.h"
#include "features/shipment/data/models/shipment_status_label.h"

namespace tarvo {

ShipmentStatusValueBadge::ShipmentStatusValueBadge(const QString& statusText, QWidget* parent)
    : AppStatusChip({}, AppStatusKind::neutral, parent), text_(statusText), status_(tryParseShipmentStatus(statusText)) {
    setObjectName(u"shipment_status_value_badge"_s);
    setDense(true);
    if (status_) setKind(shipmentStatusKind(*status_));
    retranslateUi();
}

void ShipmentStatusValueBadge::retranslateUi() {
    setLabel(status_ ? ShipmentStatusLabel::of(*status_, AppLocalizationContext().isEn()) : text_);
}

}  // namespace tarvo
