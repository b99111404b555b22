/*
 * Runs the changes of the notifications page as runAction bodies with one order of steps: take the
 * lifetime stamp, read the repository, await the request, then invalidate the lists it affects. A
 * throw from the request leaves the body before the invalidation, so a failure reloads nothing.
 */
#include "features/admin/presentation/providers/notification_controller.h"

#include "features/admin/data/repositories/notification_repository.h"
#include "features/admin/presentation/providers/notification_providers.h"

namespace tarvo {

const NotifierProvider<NotificationController> notificationControllerProvider;

QCoro::Task<ActionOutcome<Json>> NotificationController::runOperationalAlerts() {
    return runAction([this]() -> QCoro::Task<Json> {
        const auto alive = lifetime();
        const auto repository = ref().read(notificationRepositoryProvider);
        Json answer = co_await repository->runOperationalAlerts();
        // The answer is returned even when the controller was rebuilt meanwhile; only the
        // invalidations are skipped, as they go through ref().
        if (!alive.current()) co_return answer;
        ref().invalidate(operationalAlertsProvider);
        ref().invalidate(notificationOutboxProvider);
        co_return answer;
    });
}

QCoro::Task<ActionOutcome<>> NotificationController::resolveOperationalAlert(QString alertId, QString status) {
    // Copies the id and the status into the lambda, since this method's parameters are gone once
    // it has returned the task.
    return runAction([=, this]() -> QCoro::Task<void> {
        const auto alive = lifetime();
        const auto repository = ref().read(notificationRepositoryProvider);
        co_await repository->resolveOperationalAlert(alertId, status);
        // The outbox is left alone here, unlike after generating alerts.
        if (alive.current()) ref().invalidate(operationalAlertsProvider);
    });
}

QCoro::Task<ActionOutcome<>> NotificationController::markSent(QString entryId) {
    return runAction([=, this]() -> QCoro::Task<void> {
        const auto alive = lifetime();
        const auto repository = ref().read(notificationRepositoryProvider);
        co_await repository->markSent(entryId);
        if (alive.current()) ref().invalidate(notificationOutboxProvider);
    });
}

QCoro::Task<ActionOutcome<>> NotificationController::markFailed(QString entryId) {
    return runAction([=, this]() -> QCoro::Task<void> {
        const auto alive = lifetime();
        const auto repository = ref().read(notificationRepositoryProvider);
        co_await repository->markFailed(entryId);
        if (alive.current()) ref().invalidate(notificationOutboxProvider);
    });
}

}  // namespace tarvo
