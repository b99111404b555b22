#include "core/services/offline_service.h"

#include "core/services/offline_action_codec.h"
#include "core/services/preference_store.h"
#include "core/services/preference_write_error.h"
#include "core/services/signed_in_user_id.h"
#include "framework/async/serial_queue.h"

#include <QtCore/QDateTime>
#include <QtCore/QStringList>
#include <type_traits>

namespace tarvo {

const QString OfflineService::storageKey = u"pending_actions"_s;

namespace {

constexpr int maxErrorLength = 240;

// One chain for every instance: read-modify-writes of the list never interleave.
SerialQueue& storageLock() {
    static SerialQueue queue;
    return queue;
}

template <typename Body>
auto withStorageLock(Body body) {
    using Result = std::invoke_result_t<Body&>;
    return storageLock().run([body = std::move(body)]() mutable -> QCoro::Task<Result> {
        if constexpr (std::is_void_v<Result>) {
            body();
            co_return;
        } else {
            co_return body();
        }
    });
}

QString safeError(QString error) {
    static const QString prefix = u"Exception: "_s;
    if (const qsizetype at = error.indexOf(prefix); at >= 0) error.remove(at, prefix.size());
    error = error.trimmed();
    if (error.isEmpty()) return u"العملية ما اتبعتتش. جرب تاني."_s;
    if (error.size() <= maxErrorLength) return error;
    int cut = maxErrorLength;
    if (error.at(cut - 1).isHighSurrogate()) --cut;  // never split a character in two
    return error.left(cut) + QChar(0x2026);
}

bool inScope(const PendingOfflineAction& action, const std::optional<QString>& owner) {
    return !owner || action.ownerUserId == owner;
}

void saveActions(PreferenceStore& store, const QList<PendingOfflineAction>& actions) {
    if (actions.isEmpty()) {
        if (!store.remove(OfflineService::storageKey)) throw PreferenceWriteError("the offline queue could not be cleared");
        return;
    }
    QStringList texts;
    texts.reserve(actions.size());
    for (const auto& action : actions) texts.append(storedOfflineActionText(action));
    if (!store.setStringList(OfflineService::storageKey, texts))
        throw PreferenceWriteError("the offline queue could not be saved");
}

// Every stored action, all owners; entries that needed it are normalised and written back first.
QList<PendingOfflineAction> readPendingActions(PreferenceStore& store, const QDateTime& now) {
    const QStringList texts = store.getStringList(OfflineService::storageKey).value_or(QStringList());
    QList<PendingOfflineAction> actions;
    actions.reserve(texts.size());
    bool changed = false;
    for (const QString& text : texts) {
        StoredOfflineAction read = readStoredOfflineAction(text, now);
        changed = changed || read.needsRewrite;
        actions.append(std::move(read.action));
    }
    if (changed) saveActions(store, actions);
    return actions;
}

QList<PendingOfflineAction> actionsInScope(PreferenceStore& store, const QDateTime& now,
                                           const std::optional<QString>& owner) {
    QList<PendingOfflineAction> scoped;
    for (auto& action : readPendingActions(store, now))
        if (inScope(action, owner)) scoped.append(std::move(action));
    return scoped;
}

}  // namespace

OfflineService::OfflineService() : OfflineService(preferences(), [] { return QDateTime::currentDateTime(); }) {}

OfflineService::OfflineService(PreferenceStore& store, Clock clock)
    : store_(&store), clock_(std::move(clock)), owner_(signedInUserId()) {}

QCoro::Task<QString> OfflineService::cacheAction(Json action) const {
    return withStorageLock([store = store_, clock = clock_, owner = owner_, map = std::move(action)] {
        const PendingOfflineAction created = newOfflineAction(map, owner, clock());
        // The stored entries are appended to as they are, without reading them.
        QStringList texts = store->getStringList(storageKey).value_or(QStringList());
        texts.append(storedOfflineActionText(created));
        if (!store->setStringList(storageKey, texts)) throw PreferenceWriteError("the offline action could not be saved");
        return created.id;
    });
}

QCoro::Task<QList<PendingOfflineAction>> OfflineService::getPendingActions() const {
    return withStorageLock([store = store_, clock = clock_, owner = owner_] { return actionsInScope(*store, clock(), owner); });
}

QCoro::Task<int> OfflineService::getPendingActionCount() const {
    return withStorageLock(
        [store = store_, clock = clock_, owner = owner_] { return int(actionsInScope(*store, clock(), owner).size()); });
}

QCoro::Task<int> OfflineService::getUnscopedActionCount() const {
    return withStorageLock([store = store_, clock = clock_, owner = owner_] {
        if (!owner) return 0;
        int count = 0;
        for (const auto& action : readPendingActions(*store, clock()))
            if (!action.ownerUserId) ++count;
        return count;
    });
}

QCoro::Task<void> OfflineService::markActionFailed(QString actionId, QString error) const {
    return withStorageLock([store = store_, clock = clock_, owner = owner_, actionId, error] {
        const QDateTime now = clock();
        QList<PendingOfflineAction> actions = readPendingActions(*store, now);
        const QString reason = safeError(error);
        for (auto& action : actions)
            if (action.id == actionId && inScope(action, owner)) action = action.copyWith(action.attemptCount + 1, now, reason);
        saveActions(*store, actions);
    });
}

QCoro::Task<void> OfflineService::removeActionById(QString actionId) const {
    return withStorageLock([store = store_, clock = clock_, owner = owner_, actionId] {
        QList<PendingOfflineAction> actions = readPendingActions(*store, clock());
        actions.removeIf([&](const PendingOfflineAction& action) { return action.id == actionId && inScope(action, owner); });
        saveActions(*store, actions);
    });
}

}  // namespace tarvo
