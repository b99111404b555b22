#pragma once

#include "core/models/shipment_status.h"
#include "features/shipment/data/models/shipment.h"

#include <QtCore/QList>
#include <qcoro/qcorotask.h>

class QWidget;

namespace tarvo {

// Where the courier's outcomes at the door start from the workspace: the fast delivered sheet, the proof
// dialog of a partial delivery, the not-delivered sheet, the WhatsApp templates and waybill scanning.
// Each step that is not available yet says so in a snackbar; the workspace calls them all alike.
QCoro::Task<void> showCourierFastDeliveredSheet(QWidget* context, Shipment shipment);
QCoro::Task<void> showCourierProofDialog(QWidget* context, Shipment shipment, ShipmentStatus status, QString title);
QCoro::Task<void> showCourierProblemSheet(QWidget* context, Shipment shipment);
QCoro::Task<void> openCourierWhatsAppTemplates(QWidget* context, Shipment shipment);
QCoro::Task<void> scanCourierWaybill(QWidget* context, QList<Shipment> shipments);

}  // namespace tarvo
