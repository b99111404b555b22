#pragma once

#include "core/models/shipment_status.h"
#include "features/shipment/data/models/shipment.h"

#include <QtCore/QList>
#include <optional>
#include <qcoro/qcorotask.h>

namespace tarvo {

class CourierDashboardScreen;

// Where the courier's outcomes at the door start from the workspace: the fast delivered sheet, the proof
// dialog, the not-delivered sheet, the WhatsApp templates and waybill scanning. Each opens over the
// workspace, whose contact log and link opening it shares, and completes when it has closed.
QCoro::Task<void> showCourierFastDeliveredSheet(CourierDashboardScreen* dashboard, Shipment shipment);
QCoro::Task<void> showCourierProofDialog(CourierDashboardScreen* dashboard, Shipment shipment, ShipmentStatus status,
                                         QString title, std::optional<QString> initialReason = std::nullopt);
QCoro::Task<void> showCourierProblemSheet(CourierDashboardScreen* dashboard, Shipment shipment);
QCoro::Task<void> openCourierWhatsAppTemplates(CourierDashboardScreen* dashboard, Shipment shipment);
QCoro::Task<void> scanCourierWaybill(CourierDashboardScreen* dashboard, QList<Shipment> shipments);

}  // namespace tarvo
