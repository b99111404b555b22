#pragma once

#include <qcoro/qcorotask.h>

namespace tarvo {

struct PendingOfflineAction;
class ShipmentRepository;

// Sends one queued action through the repository. An entry that cannot be read fails at the call,
// before any request: a payload of the wrong kind with TypeError, a corrupted entry or a missing or
// unknown status with FormatError, a type this version does not send with UnsupportedOperationError.
// A failure in sending fails through the task.
QCoro::Task<void> replayQueuedAction(const ShipmentRepository& repository, const PendingOfflineAction& action);

}  // namespace tarvo
