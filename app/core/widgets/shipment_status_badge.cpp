/*
 * Shows a shipment status as a chip: the status fixes the chip's kind at construction, and
 * retranslateUi() looks its label up in the current language.
 */
#include "core/widgets/shipment_status_badge.h"

#include "core/localization/app_localization_context.h"
#include "core/widgets/shipment_status_kind.h"
#include "features/shipment/data/models/shipment_status_label.h"

namespace tarvo {

ShipmentStatusBadge::ShipmentStatusBadge(ShipmentStatus status, bool dense, QWidget* parent)
    : AppStatusChip({}, shipmentStatusKind(status), parent), status_(status) {
    setObjectName(QStringLiteral("shipment_status_badge"));
    setDense(dense);
    // The base chip starts with an empty label, which this first call fills.
    retranslateUi();
}

void ShipmentStatusBadge::retranslateUi() {
    setLabel(ShipmentStatusLabel::of(status_, AppLocalizationContext().isEn()));
}

}  // namespace tarvo
