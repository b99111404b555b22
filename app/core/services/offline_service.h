#pragma once

#include "core/models/pending_offline_action.h"
#include "core/utils/json.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <chrono>
#include <functional>
#include <optional>

namespace tarvo {

class PreferenceStore;

// The device's queue of shipment actions waiting for the backend: one entry list of the preference store
// shared by every user of the device, one entry per action, each tagged with the user who queued it. An
// instance belongs to the user signed in when it was made and sees only that user's actions (all of them
// when nobody was).
//
// Every operation runs on a worker thread over a connection of its own, so the window never waits for
// the disk, and queueing an action writes that action alone, whatever the queue holds. The operations of
// every instance run one at a time, in call order, and keep running when the instance is gone; changes
// to existing entries read and write inside one transaction, so another process queueing at the same
// time loses nothing. The queue of older versions (one text list under `storageKey`) is moved into
// entries once. A write that does not reach the store fails the operation with PreferenceWriteError.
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
    QString storeFile_;
    std::chrono::milliseconds busyTimeout_;
    Clock clock_;
    std::optional<QString> owner_;
};

}  // namespace tarvo
