#pragma once

#include "core/models/shipment_status.h"
#include "core/utils/json.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <optional>

namespace tarvo {

struct CourierDeliveryRecord;
struct PendingOfflineAction;
class ShipmentRepository;

// An "update_status" payload as it is replayed.
struct QueuedStatusChangeRead {
    QString shipmentId;
    ShipmentStatus status = ShipmentStatus::created;
    std::optional<QString> note;
    std::optional<QDateTime> rescheduledDate;
};

// The readers of the stored payloads (see queued_shipment_action.h): a text of the wrong kind fails with
// TypeError; a missing or unknown status, an unreadable rescheduled date or proof image with FormatError.
QueuedStatusChangeRead readQueuedStatusChange(const Json& payload);
CourierDeliveryRecord readQueuedCourierDelivery(const Json& payload);

// Sends one queued action through the repository. An entry that cannot be read fails at the call,
// before any request: a payload of the wrong kind with TypeError, a corrupted entry or a missing or
// unknown status with FormatError, a type this version does not send with UnsupportedOperationError.
// A failure in sending fails through the task.
QCoro::Task<void> replayQueuedAction(const ShipmentRepository& repository, const PendingOfflineAction& action);

}  // namespace tarvo
