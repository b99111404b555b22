#include "core/services/sync_service.h"

#include "core/network/laravel/backend_api_exception.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/network/laravel/laravel_tarvo_backend.h"
#include "core/services/offline_action_replay.h"
#include "core/services/signed_in_user_id.h"
#include "core/services/sync_failure_message.h"
#include "framework/async/serial_queue.h"
#include "framework/platform/platform_registrar.h"

#include <QtCore/QSet>

namespace tarvo {

struct SyncService::Collaborators {
    OfflineService offline;
    OfflineActionReplay replay;

    const OfflineActionReplay& replayer() {
        if (!replay) replay = makeOfflineActionReplay();
        return replay;
    }
};

namespace {

// One chain for every instance, so passes never overlap.
SerialQueue& passes() {
    static SerialQueue queue;
    return queue;
}

bool deviceReportsNoConnection() {
    return platformRegistrar().connectivity().currentKinds().contains(ConnectionKind::none);
}

bool isStaleSession(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const BackendApiException& error) {
        return error == BackendApiException::staleSession();
    } catch (...) {
        return false;
    }
}

// The gateway for the owner's requests: bound to the token stored while the owner is the user signed
// in; none once another user is.
QCoro::Task<std::shared_ptr<LaravelTarvoBackend>> ownersGateway(std::optional<QString> owner) {
    // Checked on both sides of the read: the token must be read while the owner is signed in.
    if (owner != signedInUserId()) co_return std::shared_ptr<LaravelTarvoBackend>();
    std::shared_ptr<LaravelTarvoBackend> gateway = co_await LaravelScope::backend().boundToStoredToken();
    if (!gateway || owner != signedInUserId()) co_return std::shared_ptr<LaravelTarvoBackend>();
    co_return gateway;
}

}  // namespace

SyncService::SyncService(std::optional<OfflineService> offlineService)
    : collaborators_(std::make_shared<Collaborators>(Collaborators{
          offlineService ? std::move(*offlineService) : OfflineService(), nullptr})) {}

QCoro::Task<SyncResult> SyncService::syncPendingActions() const {
    return enqueueSync([](QList<PendingOfflineAction> actions) { return actions; });
}

QCoro::Task<SyncResult> SyncService::syncAction(QString actionId) const {
    return enqueueSync([actionId](QList<PendingOfflineAction> actions) {
        const auto chosen = std::find_if(actions.cbegin(), actions.cend(),
                                         [&](const PendingOfflineAction& action) { return action.id == actionId; });
        if (chosen == actions.cend()) return QList<PendingOfflineAction>{};
        const std::optional<QString> shipment = chosen->shipmentId();
        QList<PendingOfflineAction> selected;
        for (auto action = actions.cbegin(); action != chosen; ++action)
            if (shipment && action->shipmentId() == shipment) selected.append(*action);
        selected.append(*chosen);
        return selected;
    });
}

QCoro::Task<SyncResult> SyncService::syncShipment(QString shipmentId) const {
    return enqueueSync([shipmentId = shipmentId.trimmed()](QList<PendingOfflineAction> actions) {
        actions.removeIf([&](const PendingOfflineAction& action) { return action.shipmentId() != shipmentId; });
        return actions;
    });
}

QCoro::Task<SyncResult> SyncService::enqueueSync(Selection selection) const {
    return passes().run([collaborators = collaborators_, selection]() -> QCoro::Task<SyncResult> {
        const OfflineService& queue = collaborators->offline;
        // A queue without owner holds every account's actions: none of them is this session's to send.
        if (!queue.ownerUserId()) co_return SyncResult{};
        QList<PendingOfflineAction> actions = co_await queue.getPendingActions();
        if (actions.isEmpty()) co_return SyncResult{};
        if (deviceReportsNoConnection()) {
            SyncResult offline;
            offline.remaining = int(actions.size());
            offline.offline = true;
            co_return offline;
        }
        actions = selection(std::move(actions));

        SyncResult result;
        // Shipments with an action left queued in this pass: their later actions must not overtake it.
        QSet<QString> waiting;
        for (const PendingOfflineAction& action : actions) {
            const std::optional<QString> shipment = action.shipmentId();
            if (shipment && waiting.contains(*shipment)) continue;
            std::exception_ptr failure;
            bool ownerGone = false;
            bool unreadable = false;
            try {
                const std::shared_ptr<LaravelTarvoBackend> gateway = co_await ownersGateway(action.ownerUserId);
                ownerGone = !gateway;
                if (gateway) {
                    std::optional<QCoro::Task<void>> sending;
                    try {
                        sending.emplace(collaborators->replayer()(action, gateway));
                    } catch (...) {
                        unreadable = true;
                        throw;
                    }
                    co_await std::move(*sending);
                    co_await queue.removeActionById(action.id);
                    ++result.synced;
                }
            } catch (...) {
                failure = std::current_exception();
            }
            // The session changed while the pass ran: the rest waits for its owner, unmarked.
            if (ownerGone || (failure && isStaleSession(failure))) break;
            if (!failure) continue;
            const QString reason = syncFailureMessage(failure);
            co_await queue.markActionFailed(action.id, reason);
            ++result.failed;
            // An entry that cannot be read is never sent, so nothing needs to wait behind it.
            if (shipment && !unreadable) waiting.insert(*shipment);
        }
        const int remaining = co_await queue.getPendingActionCount();
        result.remaining = remaining;
        co_return result;
    });
}

}  // namespace tarvo
