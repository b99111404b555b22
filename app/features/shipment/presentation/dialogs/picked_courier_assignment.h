#pragma once

#include "features/shipment/data/models/shipment.h"
#include "features/shipment/presentation/dialogs/shipment_change_report.h"

#include <QtCore/QList>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

class QWidget;

namespace tarvo {

using PickedCourierReport = std::shared_ptr<std::optional<ShipmentChangeReport>>;

// The courier picker's action that assigns the picked courier to the shipments through the guarded
// assignment and closes the picker, leaving in `report` how it went; with more than one shipment the
// report names the ones not assigned.
std::function<QCoro::Task<>(QString courierId, QWidget* dialog)> pickedCourierAssignment(PickedCourierReport report,
                                                                                        QList<Shipment> shipments);

}  // namespace tarvo
