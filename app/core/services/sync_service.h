#pragma once

#include "core/models/sync_result.h"
#include "core/services/offline_service.h"

#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <functional>
#include <memory>
#include <optional>

namespace tarvo {

// Replays the offline queue against the backend, oldest first: each action the backend accepts leaves
// the queue, each failure is recorded on its action, which stays in place for the next pass. Nothing
// is sent without a connection, for a queue without owner, or for an action whose owner is not the
// user signed in at the moment of sending.
//
// Every request of an action carries its owner's token, read while the owner is signed in. A change of
// user (or a sign-out) ends the pass: the action under way and those after it stay queued for their
// owner as they were, without a failure.
//
// Changes to one shipment reach the backend in the order they were made: once an action of a shipment
// fails, the shipment's later actions wait for a later pass. An entry this version cannot read holds
// nothing back, as it is never sent.
//
// Passes never overlap, across all instances: a pass asked for while another runs starts after it.
// A pass throws only when the queue's storage fails; an action's failure is counted, never thrown.
class SyncService {
public:
    // Without a queue, the queue of the user signed in now.
    explicit SyncService(std::optional<OfflineService> offlineService = std::nullopt);

    QCoro::Task<SyncResult> syncPendingActions() const;
    // The action with that id, after the earlier actions of its shipment; an unknown id sends nothing.
    QCoro::Task<SyncResult> syncAction(QString actionId) const;
    // The actions of that shipment.
    QCoro::Task<SyncResult> syncShipment(QString shipmentId) const;

private:
    struct Collaborators;
    // Which of the queued actions, oldest first, a pass sends.
    using Selection = std::function<QList<PendingOfflineAction>(QList<PendingOfflineAction>)>;

    QCoro::Task<SyncResult> enqueueSync(Selection selection) const;

    std::shared_ptr<Collaborators> collaborators_;
};

}  // namespace tarvo
