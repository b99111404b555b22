#pragma once

#include "features/shipment/data/models/shipment.h"
#include "features/shipment_management/presentation/dialogs/shipment_change_report.h"

#include <QtCore/QList>
#include <optional>
#include <qcoro/qcorotask.h>

class QWidget;

namespace tarvo {

// The courier picker for the selected shipments, with no courier chosen at the start; every selected
// shipment is sent to the guarded assignment and the backend decides each one. The report of the
// assignment, nothing when the picker closed without one.
// Assigning tells the user that only a runsheet sends the shipments out.
QCoro::Task<std::optional<ShipmentChangeReport>> showBulkCourierDialog(QWidget* context, QList<Shipment> shipments);
// Moving them to another courier tells the user that they show in the new courier's app.
QCoro::Task<std::optional<ShipmentChangeReport>> showTransferCourierDialog(QWidget* context,
                                                                           QList<Shipment> shipments);

}  // namespace tarvo
