/*
 * Carries out the shipment changes that screens ask for, each as a coroutine inside runAction,
 * which turns its result or exception into the returned outcome. Most actions call the repository
 * directly and then invalidate what they changed. Single status changes and delivery records go
 * through sendOrQueue instead, which picks between sending, queueing, and queueing behind earlier
 * changes of the same shipment. Its bool tells the action whether the server has the change, and
 * so whether anything is worth reloading.
 */
#include "features/shipment/presentation/providers/shipment_controller.h"

#include "core/providers/refresh_counters.h"
#include "core/services/offline_service.h"
#include "core/services/sync_service.h"
#include "core/utils/retryable_connection_error.h"
#include "core/utils/state_error.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/branches/data/models/courier_guard_outcome.h"
#include "features/shipment/data/models/bulk_status_summary.h"
#include "features/shipment/data/models/courier_delivery_record.h"
#include "features/shipment/data/models/intake/shipment_create_form.h"
#include "features/shipment/data/models/queued_shipment_action.h"
#include "features/shipment/data/models/shipment.h"
#include "features/shipment/data/models/shipment_admin_edit.h"
#include "features/shipment/data/repositories/shipment_repository.h"
#include "features/shipment/presentation/providers/shipment_detail_providers.h"
#include "features/shipment/presentation/providers/shipment_repository_provider.h"
#include "framework/async/outcome.h"
#include "framework/platform/platform_registrar.h"

#include <QtCore/QUuid>

namespace tarvo {

namespace {

using Repository = std::shared_ptr<const ShipmentRepository>;

// Looks only at the connection kinds the platform reports at this moment. A request can still fail
// while this is false, so sendOrQueue checks the error as well.
bool deviceIsOffline() { return !isOnline(platformRegistrar().connectivity().currentKinds()); }

// True when the queue holds an action for this shipment. The id is a copy, trimmed before the
// comparison, so " 12 " finds an action stored for "12".
QCoro::Task<bool> holdsActionOf(const OfflineService& queue, QString shipmentId) {
    const QList<PendingOfflineAction> actions = co_await queue.getPendingActions();
    shipmentId = shipmentId.trimmed();
    co_return std::any_of(actions.cbegin(), actions.cend(),
                          [&](const PendingOfflineAction& action) { return action.shipmentId() == shipmentId; });
}

}  // namespace

const NotifierProvider<ShipmentController> shipmentControllerProvider;

const FutureProvider<int> pendingCourierActionsProvider([](Ref& ref) -> QCoro::Task<int> {
    // The value is unused; the watch makes the count load again when the user changes. Queueing
    // and replaying invalidate the provider from the controller.
    ref.watch(currentUserIdProvider);
    co_return co_await OfflineService().getPendingActionCount();
});

// Three ways through: offline queues at once; online with earlier actions of the shipment waiting
// goes behind them; online otherwise sends, and queues only if the connection failed. The payload
// is built by the caller beforehand, so it is ready whichever way is taken.
QCoro::Task<bool> ShipmentController::sendOrQueue(QString shipmentId, std::function<QCoro::Task<void>()> send,
                                                  Json queued) {
    const OfflineService queue;
    if (!deviceIsOffline()) {
        // Sending directly here would let the new change overtake older ones of the same shipment.
        // Waiting actions of other shipments do not matter.
        if (co_await holdsActionOf(queue, shipmentId))
            co_return co_await sendBehindQueued(queue, shipmentId, std::move(queued));
        // The failure is taken as a value so that the code can go on to await the queue below.
        const auto sent = co_await detail::awaitOutcome(send);
        if (!sent.failed()) co_return true;
        // Any other error, such as a refusal by the server, is passed on and fails the action:
        // queueing is meant for connection failures alone.
        if (!isRetryableConnectionError(sent.error())) std::rethrow_exception(sent.error());
    }
    // Reached both when the device is offline and when the request lost its connection.
    co_await queue.cacheAction(std::move(queued));
    ref().invalidate(pendingCourierActionsProvider);
    co_return false;
}

// Judges success by whether the new action is still in the queue. With A waiting and B added, the
// replay covers both: B gone afterwards gives true, B still there gives false, whatever became of
// A.
QCoro::Task<bool> ShipmentController::sendBehindQueued(OfflineService queue, QString shipmentId, Json queued) {
    // The id is kept because the shipment can have several actions queued, and only this one
    // decides the result.
    const QString actionId = co_await queue.cacheAction(std::move(queued));
    co_await SyncService(queue).syncShipment(shipmentId);
    ref().invalidate(pendingCourierActionsProvider);
    // The queue is read again after the replay; a list taken earlier would still contain the
    // action.
    const QList<PendingOfflineAction> left = co_await queue.getPendingActions();
    co_return std::none_of(left.cbegin(), left.cend(),
                           [&](const PendingOfflineAction& action) { return action.id == actionId; });
}

void ShipmentController::reloadTimeline(const QString& shipmentId) { ref().invalidate(shipmentTimelineProvider(shipmentId)); }

void ShipmentController::reloadToday() { notifyOperationalMutation(ref()); }

QCoro::Task<ActionOutcome<>> ShipmentController::createShipment(ShipmentCreateForm form) {
    return runAction([this, form = std::move(form)]() -> QCoro::Task<void> {
        // Checked inside the action, so a missing user comes back as a failed outcome instead of
        // an exception to the screen.
        const std::optional<AuthUser> user = ref().read(currentUserProvider);
        if (!user) throw StateError(u"User not logged in"_s);
        // Uses the profile only if it is already there: one still loading is not awaited, and the
        // form then gets none.
        const auto& profile = ref().read(userProfileProvider);
        const std::optional<UserProfile> loaded = profile.hasValue() ? profile.value() : std::nullopt;
        const Repository repository = ref().read(shipmentRepositoryProvider);
        co_await repository->createShipment(form.toCreateBody(user->id, loaded));
    });
}

QCoro::Task<ActionOutcome<>> ShipmentController::updateStatus(QString shipmentId, ShipmentStatus status,
                                                              std::optional<QString> note,
                                                              std::optional<QDateTime> rescheduledDate) {
    return runAction([this, shipmentId, status, note, rescheduledDate]() -> QCoro::Task<void> {
        const Repository repository = ref().read(shipmentRepositoryProvider);
        // Captures copies and no `this`, since the closure is handed over as a std::function and
        // run later, or not at all when the change is queued.
        auto send = [repository, shipmentId, status, note, rescheduledDate]() -> QCoro::Task<void> {
            co_await repository->staffUpdateShipmentStatus(shipmentId, status, note, rescheduledDate);
        };
        const bool sent =
            co_await sendOrQueue(shipmentId, send, queuedStatusChange(shipmentId, status, note, rescheduledDate));
        // A queued change has not reached the server, so today's views would reload the same data.
        if (sent) reloadToday();
    });
}

QCoro::Task<ActionOutcome<BulkStatusSummary>> ShipmentController::updateStatusBulk(
    QStringList shipmentIds, ShipmentStatus status, std::optional<QString> note,
    std::optional<QDateTime> rescheduledDate) {
    return runAction([this, shipmentIds, status, note, rescheduledDate]() -> QCoro::Task<BulkStatusSummary> {
        const Repository repository = ref().read(shipmentRepositoryProvider);
        // Not routed through the queue: a connection failure fails the whole action, and the
        // reload below is skipped.
        BulkStatusSummary summary =
            co_await repository->staffUpdateShipmentsStatusBulk(shipmentIds, status, note, rescheduledDate);
        reloadToday();
        co_return summary;
    });
}

QCoro::Task<ActionOutcome<CourierBulkOutcome>> ShipmentController::assignCourierBulk(
    QStringList shipmentIds, QString courierId, std::optional<QString> overrideReason) {
    return runAction([this, shipmentIds, courierId, overrideReason]() -> QCoro::Task<CourierBulkOutcome> {
        const Repository repository = ref().read(shipmentRepositoryProvider);
        CourierBulkOutcome outcome = co_await repository->assignCourierBulk(shipmentIds, courierId, overrideReason);
        reloadToday();
        co_return outcome;
    });
}

QCoro::Task<ActionOutcome<>> ShipmentController::recordCourierDelivery(Shipment shipment, CourierDeliveryRecord record) {
    // Set before the closure and the queued payload are made, so both carry the same key. If the
    // direct request fails and the record is replayed later, it is still recognisable as the same
    // one.
    record.idempotencyKey = QUuid::createUuid().toString(QUuid::WithoutBraces);
    record.shipmentId = shipment.id;
    return runAction([this, shipment = std::move(shipment), record = std::move(record)]() -> QCoro::Task<void> {
        const Repository repository = ref().read(shipmentRepositoryProvider);
        auto send = [repository, record]() -> QCoro::Task<void> { co_await repository->recordCourierDeliveryById(record); };
        const bool sent = co_await sendOrQueue(shipment.id, send, queuedCourierDelivery(shipment, record));
        // Queued only: the timeline and today's views have nothing new to show yet.
        if (!sent) co_return;
        reloadTimeline(shipment.id);
        reloadToday();
    });
}

QCoro::Task<ActionOutcome<>> ShipmentController::updateShipmentAdmin(ShipmentAdminEdit edit, Shipment shipment,
                                                                     std::optional<ShipmentStatus> status) {
    return runAction([this, edit = std::move(edit), shipment = std::move(shipment), status]() -> QCoro::Task<void> {
        const Repository repository = ref().read(shipmentRepositoryProvider);
        co_await repository->updateShipmentAdmin(edit, shipment);
        // Compared with the caller's copy of the shipment, not with a fresh read: passing the
        // status it already has sends no second request. The status request goes out only after
        // the edit has succeeded, and the reloads only after both.
        if (status && *status != shipment.status)
            co_await repository->staffUpdateShipmentStatus(shipment.id, *status, edit.adminNote);
        reloadTimeline(shipment.id);
        reloadToday();
    });
}

QCoro::Task<ActionOutcome<>> ShipmentController::updateShippingCost(QString shipmentId, ShipmentStatus believedStatus,
                                                                    std::optional<QString> note, double newCost) {
    return runAction([this, shipmentId, believedStatus, note, newCost]() -> QCoro::Task<void> {
        const Repository repository = ref().read(shipmentRepositoryProvider);
        co_await repository->updateShippingCost(shipmentId, believedStatus, note, newCost);
    });
}

QCoro::Task<ActionOutcome<>> ShipmentController::reopenShipmentWithFinancialReversal(QString shipmentId,
                                                                                     std::optional<QString> adminNotes,
                                                                                     QString reason,
                                                                                     ShipmentStatus targetStatus) {
    return runAction([this, shipmentId, adminNotes, reason, targetStatus]() -> QCoro::Task<void> {
        const Repository repository = ref().read(shipmentRepositoryProvider);
        co_await repository->reopenShipmentWithFinancialReversal(shipmentId, adminNotes, reason, targetStatus);
        // A failed request throws at the await above, so the reloads run only once the reversal
        // has gone through.
        reloadTimeline(shipmentId);
        reloadToday();
    });
}

QCoro::Task<ActionOutcome<>> ShipmentController::softDeleteShipment(Shipment shipment, QString reason) {
    return runAction([this, shipment = std::move(shipment), reason]() -> QCoro::Task<void> {
        const Repository repository = ref().read(shipmentRepositoryProvider);
        co_await repository->softDeleteShipment(shipment, reason);
        reloadTimeline(shipment.id);
    });
}

QCoro::Task<ActionOutcome<qint64>> ShipmentController::softDeleteShipments(QList<Shipment> shipments, QString reason) {
    return runAction([this, shipments = std::move(shipments), reason]() -> QCoro::Task<qint64> {
        // The repository takes ids alone. An empty list is not caught here and still makes the
        // call.
        QStringList ids;
        for (const Shipment& shipment : shipments) ids << shipment.id;
        const Repository repository = ref().read(shipmentRepositoryProvider);
        const qint64 deleted = co_await repository->softDeleteShipments(ids, reason);
        // The result is a count that does not say which shipments were deleted, so the timeline of
        // each one asked for is reloaded.
        for (const QString& id : ids) reloadTimeline(id);
        co_return deleted;
    });
}

QCoro::Task<ActionOutcome<>> ShipmentController::restoreShipment(Shipment shipment, QString note) {
    return runAction([this, shipment = std::move(shipment), note]() -> QCoro::Task<void> {
        const Repository repository = ref().read(shipmentRepositoryProvider);
        co_await repository->restoreShipment(shipment, note);
        // Reached only after a successful restore; a failure leaves the loaded timeline as it is.
        reloadTimeline(shipment.id);
    });
}

}  // namespace tarvo
