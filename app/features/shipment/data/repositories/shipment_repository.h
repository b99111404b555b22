#pragma once

#include "features/shipment/data/models/shipment_status.h"

#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <optional>

namespace tarvo {

struct CourierDeliveryRecord;

// The one gateway for shipment reads and writes, through the process's REST client. Failures are the
// client's BackendApiException, and a storage upload's own error.
class ShipmentRepository {
public:
    ShipmentRepository() = default;

    // A staff status change; the note goes only when not blank.
    QCoro::Task<void> updateShipmentStatus(QString shipmentId, ShipmentStatus status,
                                           std::optional<QString> note = std::nullopt) const;
    // Uploads the proof photo and the signature when given, then records the outcome with the
    // record's idempotency key.
    QCoro::Task<void> recordCourierDeliveryById(CourierDeliveryRecord record) const;
};

}  // namespace tarvo
