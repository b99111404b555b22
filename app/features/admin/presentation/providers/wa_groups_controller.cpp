/*
 * Sends changes to WhatsApp group links and message templates to the notification repository, then
 * marks the affected lists as out of date. Each method hands runAction a coroutine that awaits one
 * request and invalidates providers only after it, so a request that throws leaves the lists as
 * they were. The lifetime token must be taken before the await and checked after it, since the
 * controller may have moved on while the request ran. The coroutines read their captures from the
 * lambda object, so that object has to live until they finish.
 */
#include "features/admin/presentation/providers/wa_groups_controller.h"

#include "features/admin/data/repositories/notification_repository.h"
#include "features/admin/presentation/providers/notification_providers.h"

namespace tarvo {

const NotifierProvider<WaGroupsController> waGroupsControllerProvider;

QCoro::Task<ActionOutcome<QString>> WaGroupsController::saveMerchantGroupMapping(QString groupJid, QString groupName,
                                                                                 QString merchantId,
                                                                                 QStringList statuses) {
    return runAction([=, this]() -> QCoro::Task<QString> {
        const auto alive = lifetime();
        const auto repository = ref().read(notificationRepositoryProvider);
        const QString created = co_await repository->saveMerchantGroupMapping(groupJid, groupName, merchantId, statuses);
        // The request has already succeeded here, so the caller still gets its result; only the
        // invalidation, which needs a current controller, is skipped.
        if (!alive.current()) co_return created;
        ref().invalidate(waGroupsProvider);
        ref().invalidate(waGroupStatsProvider);
        co_return created;
    });
}

QCoro::Task<ActionOutcome<>> WaGroupsController::toggleGroupLink(QString linkId, bool active) {
    return runAction([=, this]() -> QCoro::Task<void> {
        const auto alive = lifetime();
        const auto repository = ref().read(notificationRepositoryProvider);
        co_await repository->toggleWhatsAppGroup(linkId, active);
        if (!alive.current()) co_return;
        // A changed link can alter both the list and the figures counted from it, so the two are
        // invalidated together, as after saving or deleting a link.
        ref().invalidate(waGroupsProvider);
        ref().invalidate(waGroupStatsProvider);
    });
}

QCoro::Task<ActionOutcome<>> WaGroupsController::deleteGroupLink(QString linkId) {
    return runAction([=, this]() -> QCoro::Task<void> {
        const auto alive = lifetime();
        const auto repository = ref().read(notificationRepositoryProvider);
        co_await repository->deleteWhatsAppGroup(linkId);
        if (!alive.current()) co_return;
        ref().invalidate(waGroupsProvider);
        ref().invalidate(waGroupStatsProvider);
    });
}

QCoro::Task<ActionOutcome<>> WaGroupsController::updateTemplate(std::optional<QString> companyId, bool active,
                                                                QString body, QString status) {
    return runAction([=, this]() -> QCoro::Task<void> {
        const auto alive = lifetime();
        const auto repository = ref().read(notificationRepositoryProvider);
        co_await repository->updateWhatsAppTemplate(companyId, active, body, status);
        // The provider is keyed by companyId, so only that company's templates are invalidated; an
        // absent id is passed on unchanged as its own key.
        if (alive.current()) ref().invalidate(waTemplatesProvider(companyId));
    });
}

QCoro::Task<ActionOutcome<>> WaGroupsController::restoreDefaultTemplate(std::optional<QString> companyId,
                                                                        QString status) {
    return runAction([=, this]() -> QCoro::Task<void> {
        const auto alive = lifetime();
        const auto repository = ref().read(notificationRepositoryProvider);
        co_await repository->restoreDefaultWhatsAppTemplate(companyId, status);
        if (alive.current()) ref().invalidate(waTemplatesProvider(companyId));
    });
}

}  // namespace tarvo
