#pragma once

#include "core/models/shipment_status.h"
#include "core/utils/json.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

struct CourierDeliveryRecord;
struct Shipment;

// The offline queue's entries ("type" and "payload") for the two shipment actions that wait for a
// connection; the sync service replays them through the shipment repository.

// "update_status": the shipment id, the stored status, the note as given (or null) and, only when one
// is given, the rescheduled date in the zone it carries.
Json queuedStatusChange(const QString& shipmentId, ShipmentStatus status, const std::optional<QString>& note,
                        const std::optional<QDateTime>& rescheduledDate);

// "record_courier_delivery": the record with its idempotency key, the proof files in Base64 and the
// call time in UTC; absent inputs as null.
Json queuedCourierDelivery(const Shipment& shipment, const CourierDeliveryRecord& record);

}  // namespace tarvo
