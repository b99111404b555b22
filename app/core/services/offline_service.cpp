/*
 * Keeps the offline actions as entries of one preference-store list and shows each service object
 * the part that belongs to its owner. An operation reads the clock and copies the owner and its
 * arguments at the call, then waits its turn in the process-wide queue and runs on a worker
 * thread's own connection. Reading moves a list-form queue into entries first, decodes the entries
 * and writes back those that need it. Marking and removing do that same reading inside a
 * transaction, so a failure part way leaves the entries as they were.
 */
#include "core/services/offline_service.h"

#include "core/services/offline_action_codec.h"
#include "core/services/preference_store.h"
#include "core/services/preference_store_worker.h"
#include "core/services/preference_write_error.h"
#include "core/services/signed_in_user_id.h"
#include "core/utils/whole_characters.h"
#include "framework/async/serial_queue.h"

#include <QtCore/QDateTime>
#include <QtCore/QStringList>
#include <type_traits>

namespace tarvo {

const QString OfflineService::storageKey = u"pending_actions"_s;

namespace {

constexpr int maxErrorLength = 240;

// One chain for every instance: operations on the queue never interleave within the process.
SerialQueue& storageLock() {
    // Function-local, so it is built at first use, by one thread, whatever order other static
    // objects are initialised in.
    static SerialQueue queue;
    return queue;
}

// Runs `body` in its turn, over a connection of its own on a worker thread.
template <typename Body>
auto onQueueStore(QString file, std::chrono::milliseconds busyTimeout, Body body) {
    return storageLock().run([file = std::move(file), busyTimeout, body = std::move(body)]() mutable {
        // Moving the path and the body out is why the closure is mutable; it can run only once.
        return onOwnStoreConnection(std::move(file), busyTimeout, std::move(body));
    });
}

// Gives the text stored as an action's last error. The first "Exception: " is cut out wherever it
// stands, so "Login: Exception: no net" becomes "Login: no net". The emptiness test follows the
// trimming, so an error of blanks alone gets the fixed message too.
QString safeError(QString error) {
    static const QString prefix = u"Exception: "_s;
    if (const qsizetype at = error.indexOf(prefix); at >= 0) error.remove(at, prefix.size());
    error = error.trimmed();
    if (error.isEmpty()) return u"العملية ما اتبعتتش. جرب تاني."_s;
    return shortenedText(error, maxErrorLength);
}

bool inScope(const PendingOfflineAction& action, const std::optional<QString>& owner) {
    // An action without owner is not equal to any signed-in owner, so such an instance does not
    // see it; getUnscopedActionCount() counts those.
    return !owner || action.ownerUserId == owner;
}

// The queue as older versions kept it, one text list under the key, becomes entries once.
void moveListQueueIntoEntries(PreferenceStore& store) {
    // Tested outside the transaction first, so the usual call, with nothing to move, takes no
    // write lock.
    if (!store.contains(OfflineService::storageKey)) return;
    const bool moved = store.inTransaction([&store] {
        // Read again inside the transaction: another process may have moved it meanwhile.
        if (!store.contains(OfflineService::storageKey)) return true;
        const QStringList texts = store.getStringList(OfflineService::storageKey).value_or(QStringList());
        for (const QString& text : texts)
            if (!store.appendEntry(OfflineService::storageKey, text)) return false;
        // Removing the key commits together with the appended entries: a failure leaves the list
        // whole, and a later call cannot append the same texts twice.
        return store.remove(OfflineService::storageKey);
    });
    if (!moved) throw PreferenceWriteError("the offline queue could not be moved into its entries");
}

// Pairs an action with the row it came from; changes go by row id because several entries may
// carry the same action id.
struct QueuedAction {
    qint64 entry = 0;
    PendingOfflineAction action;
};

// Every stored action, all owners; entries that needed it are normalised and written back first.
QList<QueuedAction> readPendingActions(PreferenceStore& store, const QDateTime& now) {
    moveListQueueIntoEntries(store);
    const QList<PreferenceStore::Entry> entries = store.entries(OfflineService::storageKey);
    QList<QueuedAction> actions;
    actions.reserve(entries.size());
    for (const PreferenceStore::Entry& entry : entries) {
        StoredOfflineAction read = readStoredOfflineAction(entry.text, now);
        // Written back under the same row id, so the entry keeps its place in the order. Called
        // from changeQueuedActions() these writes join its transaction; otherwise each one commits
        // by itself.
        if (read.needsRewrite && !store.replaceEntry(entry.id, storedOfflineActionText(read.action)))
            throw PreferenceWriteError("the offline queue could not be saved");
        actions.append({entry.id, std::move(read.action)});
    }
    return actions;
}

QList<PendingOfflineAction> actionsInScope(PreferenceStore& store, const QDateTime& now,
                                           const std::optional<QString>& owner) {
    QList<PendingOfflineAction> scoped;
    for (QueuedAction& queued : readPendingActions(store, now))
        if (inScope(queued.action, owner)) scoped.append(std::move(queued.action));
    return scoped;
}

// Reads the queue and changes the entries `change` picks inside one transaction.
template <typename Change>
void changeQueuedActions(PreferenceStore& store, const QDateTime& now, Change change) {
    // Run ahead of the transaction so that the move commits on its own and stays even when the
    // change below rolls back.
    moveListQueueIntoEntries(store);
    const bool changed = store.inTransaction([&] {
        // `change` returns true for an entry it leaves alone or has written. A false ends the loop
        // and rolls back the entries already changed.
        for (QueuedAction& queued : readPendingActions(store, now))
            if (!change(queued)) return false;
        return true;
    });
    if (!changed) throw PreferenceWriteError("the offline queue could not be saved");
}

}  // namespace

OfflineService::OfflineService() : OfflineService(preferences(), [] { return QDateTime::currentDateTime(); }) {}

// Only the store's path and timeout are taken, since the work happens on other connections. The
// owner is read once, so a later sign-in needs a new instance.
OfflineService::OfflineService(PreferenceStore& store, Clock clock)
    : storeFile_(store.filePath()), busyTimeout_(store.busyTimeout()), clock_(std::move(clock)),
      owner_(signedInUserId()) {}

QCoro::Task<QString> OfflineService::cacheAction(Json action) const {
    // Built first, so a field of the wrong kind fails before anything is queued.
    const PendingOfflineAction created = newOfflineAction(action, owner_, clock_());
    auto queueing = onQueueStore(storeFile_, busyTimeout_, [created](PreferenceStore& store) {
        // Appended as one entry: nothing else is read or written.
        if (!store.appendEntry(storageKey, storedOfflineActionText(created)))
            throw PreferenceWriteError("the offline action could not be saved");
        return created.id;
    });
    co_return co_await std::move(queueing);
}

QCoro::Task<QList<PendingOfflineAction>> OfflineService::getPendingActions() const {
    // The clock is read at the call, not when the turn comes, and the closure holds copies instead
    // of `this`.
    return onQueueStore(storeFile_, busyTimeout_, [now = clock_(), owner = owner_](PreferenceStore& store) {
        return actionsInScope(store, now, owner);
    });
}

QCoro::Task<int> OfflineService::getPendingActionCount() const {
    return onQueueStore(storeFile_, busyTimeout_, [now = clock_(), owner = owner_](PreferenceStore& store) {
        return int(actionsInScope(store, now, owner).size());
    });
}

QCoro::Task<int> OfflineService::getUnscopedActionCount() const {
    return onQueueStore(storeFile_, busyTimeout_, [now = clock_(), owner = owner_](PreferenceStore& store) {
        // An instance without owner already gets the unowned actions from getPendingActions(), so
        // it reports none here.
        if (!owner) return 0;
        int count = 0;
        for (const QueuedAction& queued : readPendingActions(store, now))
            if (!queued.action.ownerUserId) ++count;
        return count;
    });
}

QCoro::Task<void> OfflineService::markActionFailed(QString actionId, QString error) const {
    return onQueueStore(storeFile_, busyTimeout_,
                        [now = clock_(), owner = owner_, actionId, reason = safeError(error)](PreferenceStore& store) {
                            changeQueuedActions(store, now, [&](const QueuedAction& queued) {
                                const PendingOfflineAction& action = queued.action;
                                // True means "go on", so every matching entry is updated, and an
                                // id that is not found ends as a success. A match with
                                // attemptCount 2 is stored with 3, the time of the call and the
                                // cleaned reason.
                                if (action.id != actionId || !inScope(action, owner)) return true;
                                return store.replaceEntry(
                                    queued.entry,
                                    storedOfflineActionText(action.copyWith(action.attemptCount + 1, now, reason)));
                            });
                        });
}

QCoro::Task<void> OfflineService::removeActionById(QString actionId) const {
    return onQueueStore(storeFile_, busyTimeout_, [now = clock_(), owner = owner_, actionId](PreferenceStore& store) {
        changeQueuedActions(store, now, [&](const QueuedAction& queued) {
            // Same filter as in markActionFailed(): another user's action with this id stays, and
            // removing an absent id succeeds.
            if (queued.action.id != actionId || !inScope(queued.action, owner)) return true;
            return store.removeEntry(queued.entry);
        });
    });
}

}  // namespace tarvo
