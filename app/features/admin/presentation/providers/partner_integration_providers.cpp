/*
 * Supplies the integrations page with its keys, endpoints, deliveries and request log, all read
 * through one repository. The repository watches the user id and the clock provider, so a change
 * of either rebuilds it and recomputes the lists that watch it. The controller invalidates the
 * first three lists after its changes; nothing there invalidates the request log.
 */
#include "features/admin/presentation/providers/partner_integration_providers.h"

#include "core/providers/app_timing_providers.h"
#include "features/admin/data/repositories/partner_integration_repository.h"
#include "features/auth/presentation/providers/auth_providers.h"

namespace tarvo {

const Provider<std::shared_ptr<const PartnerIntegrationRepository>> partnerIntegrationRepositoryProvider([](Ref& ref) {
    ref.watch(currentUserIdProvider);
    return std::make_shared<const PartnerIntegrationRepository>(ref.watch(clockProvider));
});

const FutureProvider<QList<PartnerApiKey>> partnerApiKeysProvider([](Ref& ref) -> QCoro::Task<QList<PartnerApiKey>> {
    const auto repository = ref.watch(partnerIntegrationRepositoryProvider);
    co_return co_await repository->getApiKeys();
});

const FutureProvider<QList<PartnerWebhookEndpoint>> partnerWebhookEndpointsProvider(
    [](Ref& ref) -> QCoro::Task<QList<PartnerWebhookEndpoint>> {
        const auto repository = ref.watch(partnerIntegrationRepositoryProvider);
        co_return co_await repository->getWebhookEndpoints();
    });

const FutureProviderFamily<QList<PartnerWebhookDelivery>, WebhookDeliveriesKey> partnerWebhookDeliveriesProvider(
    [](Ref& ref, const WebhookDeliveriesKey& key) -> QCoro::Task<QList<PartnerWebhookDelivery>> {
        const auto repository = ref.watch(partnerIntegrationRepositoryProvider);
        // Only the status reaches the request. Two keys with the same status but different
        // endpoint ids are still unequal, so they load the same log separately.
        co_return co_await repository->getWebhookDeliveries(key.status);
    });

const FutureProviderFamily<QList<PartnerApiLog>, std::optional<QString>> partnerApiLogsProvider(
    [](Ref& ref, const std::optional<QString>& apiKeyId) -> QCoro::Task<QList<PartnerApiLog>> {
        const auto repository = ref.watch(partnerIntegrationRepositoryProvider);
        // With std::nullopt the log covers every key, held in a member apart from those of single
        // keys.
        co_return co_await repository->getApiLogs(apiKeyId);
    });

}  // namespace tarvo
