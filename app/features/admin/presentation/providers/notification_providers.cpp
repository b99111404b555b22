/*
 * Connects the notification lists to one repository, which in turn depends on the signed-in user.
 * A change of user id rebuilds the repository, and through their watch on it the lists are
 * recomputed. The loaders pass the backend's result on unchanged and let errors escape into the
 * provider's state.
 */
#include "features/admin/presentation/providers/notification_providers.h"

#include "features/admin/data/repositories/notification_repository.h"
#include "features/auth/presentation/providers/auth_providers.h"

namespace tarvo {

const Provider<std::shared_ptr<const NotificationRepository>> notificationRepositoryProvider([](Ref& ref) {
    // Watched only for the dependency; without it the repository and the lists built on it would
    // outlive the user they were read for.
    ref.watch(currentUserIdProvider);
    return std::make_shared<const NotificationRepository>();
});

const FutureProvider<Json> baileysStatusProvider([](Ref& ref) -> QCoro::Task<Json> {
    // The local shared pointer keeps the repository alive during the await, even if the provider
    // replaces it meanwhile.
    const auto repository = ref.watch(notificationRepositoryProvider);
    co_return co_await repository->getBaileysStatus();
});

// No company id is a key of its own: std::nullopt and an id get separate members, each with its
// own request and cached result.
const FutureProviderFamily<QList<Json>, std::optional<QString>> waGroupsProvider(
    [](Ref& ref, const std::optional<QString>& companyId) -> QCoro::Task<QList<Json>> {
        const auto repository = ref.watch(notificationRepositoryProvider);
        co_return co_await repository->getWhatsAppGroups(companyId);
    });

const FutureProviderFamily<Json, std::optional<QString>> waGroupStatsProvider(
    [](Ref& ref, const std::optional<QString>& companyId) -> QCoro::Task<Json> {
        const auto repository = ref.watch(notificationRepositoryProvider);
        co_return co_await repository->getWhatsAppGroupStats(companyId);
    });

const FutureProvider<QList<Json>> merchantsListProvider([](Ref& ref) -> QCoro::Task<QList<Json>> {
    const auto repository = ref.watch(notificationRepositoryProvider);
    co_return co_await repository->getMerchants();
});

const FutureProviderFamily<QList<Json>, std::optional<QString>> waTemplatesProvider(
    [](Ref& ref, const std::optional<QString>& companyId) -> QCoro::Task<QList<Json>> {
        const auto repository = ref.watch(notificationRepositoryProvider);
        co_return co_await repository->getWhatsAppTemplates(companyId);
    });

// Invalidated by the notification controller after alerts are generated or one changes its status.
const FutureProvider<QList<Json>> operationalAlertsProvider([](Ref& ref) -> QCoro::Task<QList<Json>> {
    const auto repository = ref.watch(notificationRepositoryProvider);
    co_return co_await repository->getOperationalAlerts();
});

const FutureProvider<QList<Json>> notificationOutboxProvider([](Ref& ref) -> QCoro::Task<QList<Json>> {
    const auto repository = ref.watch(notificationRepositoryProvider);
    co_return co_await repository->getOutbox();
});

}  // namespace tarvo
