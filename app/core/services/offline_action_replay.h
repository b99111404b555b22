#pragma once

#include <qcoro/qcorotask.h>
#include <functional>
#include <memory>

namespace tarvo {

class LaravelTarvoBackend;
struct PendingOfflineAction;

// Sends one queued action to the backend, every request of it through the given gateway. An entry that
// cannot be read fails at the call, before anything is sent; a failure in sending fails through the task.
using OfflineActionReplay =
    std::function<QCoro::Task<void>(const PendingOfflineAction&, std::shared_ptr<LaravelTarvoBackend>)>;

// A replay for one sync service. The queue holds the shipment feature's actions; the shell supplies its
// replay (shell/slots/core_slots.cpp).
OfflineActionReplay makeOfflineActionReplay();

}  // namespace tarvo
