#pragma once

#include "features/shipment/data/models/shipment.h"
#include "features/shipment_management/presentation/dialogs/shipment_change_report.h"

#include <optional>
#include <qcoro/qcorotask.h>

class QWidget;

namespace tarvo {

// Assigns one shipment a courier through the courier picker (its current courier chosen at the start)
// and the guarded assignment; the report of the assignment, nothing when the picker closed without one.
// In seller mode shipments go to an outside carrier instead: callers hand them over and do not open this.
QCoro::Task<std::optional<ShipmentChangeReport>> showAssignCourierDialog(QWidget* context, Shipment shipment);

}  // namespace tarvo
