#pragma once

#include "features/shipment_management/presentation/dialogs/courier_action_dialog.h"
#include "features/shipment_management/presentation/dialogs/shipment_change_report.h"

#include <optional>
#include <qcoro/qcorotask.h>

class QWidget;

namespace tarvo {

// Opens the courier picker over `context` with, as its action, the guarded assignment of its shipments to
// the picked courier, which closes the picker. The report of the assignment (with more than one shipment
// it names the ones not assigned), nothing when the picker closed without one.
QCoro::Task<std::optional<ShipmentChangeReport>> runCourierAssignment(QWidget* context, CourierActionParts parts);

}  // namespace tarvo
