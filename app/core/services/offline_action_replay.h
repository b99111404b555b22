#pragma once

#include <qcoro/qcorotask.h>
#include <functional>

namespace tarvo {

struct PendingOfflineAction;

// Sends one queued action to the backend. An action that cannot be sent fails, at the call or through
// its task.
using OfflineActionReplay = std::function<QCoro::Task<void>(const PendingOfflineAction&)>;

// A replay for one sync service, with a backend gateway of its own. The queue holds the shipment
// feature's actions; the shell supplies its replay (shell/slots/core_slots.cpp).
OfflineActionReplay makeOfflineActionReplay();

}  // namespace tarvo
