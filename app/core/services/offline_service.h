#pragma once

#include "core/models/pending_offline_action.h"
#include "core/utils/json.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <functional>
#include <optional>

namespace tarvo {

class PreferenceStore;

// The device's queue of shipment actions waiting for the backend: one preference list shared by every
// user of the device, each action tagged with the user who queued it. An instance belongs to the user
// signed in when it was made and sees only that user's actions (all of them when nobody was).
//
// Instances are cheap copies; every operation of every instance runs its read-modify-write of the list
// one at a time, in call order, and keeps running when the instance is gone. A write that does not
// reach the store fails the operation with PreferenceWriteError.
class OfflineService {
public:
    using Clock = std::function<QDateTime()>;
    static const QString storageKey;

    // The process's preference store and the system clock.
    OfflineService();
    OfflineService(PreferenceStore& store, Clock clock);

    const std::optional<QString>& ownerUserId() const { return owner_; }

    // Appends an action built from the map ("id", "type", "payload", "timestamp", "ownerUserId",
    // "attemptCount", "lastAttemptAt", "lastError", all optional) and gives its id. A field of the
    // wrong kind fails with TypeError and stores nothing.
    QCoro::Task<QString> cacheAction(Json action) const;
    // This user's actions, oldest first.
    QCoro::Task<QList<PendingOfflineAction>> getPendingActions() const;
    QCoro::Task<int> getPendingActionCount() const;
    // Actions that belong to no account; 0 for an instance without owner.
    QCoro::Task<int> getUnscopedActionCount() const;
    // One more failed attempt, now, for this user's actions with that id.
    QCoro::Task<void> markActionFailed(QString actionId, QString error) const;
    QCoro::Task<void> removeActionById(QString actionId) const;

private:
    PreferenceStore* store_;
    Clock clock_;
    std::optional<QString> owner_;
};

}  // namespace tarvo
