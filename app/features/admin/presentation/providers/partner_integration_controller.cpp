/*
 * Carries out the changes of partner keys, webhook endpoints and deliveries through runAction. A
 * body stamps the controller's lifetime, reads the repository, awaits the request and then
 * invalidates the list that the change made stale. Created or updated objects go back in the
 * outcome, while the cached lists are refetched instead of patched.
 */
#include "features/admin/presentation/providers/partner_integration_controller.h"

#include "features/admin/presentation/providers/partner_integration_providers.h"

namespace tarvo {

const NotifierProvider<PartnerIntegrationController> partnerIntegrationControllerProvider;

QCoro::Task<ActionOutcome<PartnerCreatedApiKey>> PartnerIntegrationController::createApiKey(
    QString name, QStringList scopes, std::optional<QDateTime> expiresAt) {
    // The name, scopes and expiry are copied into the lambda because the request may still be
    // running after this method has returned.
    return runAction([=, this]() -> QCoro::Task<PartnerCreatedApiKey> {
        const auto alive = lifetime();
        const auto repository = ref().read(partnerIntegrationRepositoryProvider);
        PartnerCreatedApiKey created = co_await repository->createApiKey(name, scopes, expiresAt);
        if (alive.current()) ref().invalidate(partnerApiKeysProvider);
        // Returned whether or not the controller is still current: the key exists by now, and the
        // outcome is how its secret reaches the caller.
        co_return created;
    });
}

QCoro::Task<ActionOutcome<>> PartnerIntegrationController::revokeApiKey(QString keyId) {
    return runAction([=, this]() -> QCoro::Task<void> {
        const auto alive = lifetime();
        const auto repository = ref().read(partnerIntegrationRepositoryProvider);
        co_await repository->revokeApiKey(keyId);
        if (alive.current()) ref().invalidate(partnerApiKeysProvider);
    });
}

QCoro::Task<ActionOutcome<PartnerWebhookEndpoint>> PartnerIntegrationController::createWebhookEndpoint(
    WebhookEndpointDraft draft) {
    // The draft is moved into the lambda, which owns it for the length of the request.
    return runAction([draft = std::move(draft), this]() -> QCoro::Task<PartnerWebhookEndpoint> {
        const auto alive = lifetime();
        const auto repository = ref().read(partnerIntegrationRepositoryProvider);
        PartnerWebhookEndpoint created = co_await repository->createWebhookEndpoint(draft);
        // Skipped when the controller was rebuilt during the request; the endpoint is still
        // returned.
        if (alive.current()) ref().invalidate(partnerWebhookEndpointsProvider);
        co_return created;
    });
}

QCoro::Task<ActionOutcome<PartnerWebhookEndpoint>> PartnerIntegrationController::updateWebhookEndpoint(
    QString endpointId, WebhookEndpointChange change) {
    return runAction([endpointId, change = std::move(change), this]() -> QCoro::Task<PartnerWebhookEndpoint> {
        const auto alive = lifetime();
        const auto repository = ref().read(partnerIntegrationRepositoryProvider);
        PartnerWebhookEndpoint updated = co_await repository->updateWebhookEndpoint(endpointId, change);
        if (alive.current()) ref().invalidate(partnerWebhookEndpointsProvider);
        co_return updated;
    });
}

QCoro::Task<ActionOutcome<>> PartnerIntegrationController::retryWebhookDelivery(QString deliveryId) {
    return runAction([=, this]() -> QCoro::Task<void> {
        const auto alive = lifetime();
        const auto repository = ref().read(partnerIntegrationRepositoryProvider);
        co_await repository->retryWebhookDelivery(deliveryId);
        // Goes through the container to reach the family as a whole. A retried delivery can appear
        // under several filters, for example in the member for its status and in the one for every
        // status, so invalidating a single key would leave others stale.
        if (alive.current()) ref().container().invalidate(partnerWebhookDeliveriesProvider);
    });
}

}  // namespace tarvo
