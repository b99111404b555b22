#pragma once

#include "core/models/sync_result.h"
#include "core/services/offline_service.h"

#include <QtCore/QString>
#include <qcoro/qcorotask.h>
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
// Passes never overlap, across all instances: a pass asked for while another runs starts after it.
// A pass throws only when the queue's storage fails; an action's failure is counted, never thrown.
class SyncService {
public:
    // Without a queue, the queue of the user signed in now.
    explicit SyncService(std::optional<OfflineService> offlineService = std::nullopt);

    QCoro::Task<SyncResult> syncPendingActions() const;
    // Only the action with that id; an unknown id sends nothing.
    QCoro::Task<SyncResult> syncAction(QString actionId) const;

private:
    struct Collaborators;

    QCoro::Task<SyncResult> enqueueSync(std::optional<QString> onlyActionId) const;

    std::shared_ptr<Collaborators> collaborators_;
};

}  // namespace tarvo
