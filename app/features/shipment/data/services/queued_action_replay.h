#pragma once

#include <qcoro/qcorotask.h>

namespace tarvo {

struct PendingOfflineAction;
class ShipmentRepository;

// Sends one queued action through the repository. An action that cannot be sent fails, at the call or
// through its task: a payload of the wrong kind with TypeError, a corrupted entry or a missing or
// unknown status with FormatError, a type this version does not send with UnsupportedOperationError.
QCoro::Task<void> replayQueuedAction(const ShipmentRepository& repository, const PendingOfflineAction& action);

}  // namespace tarvo
