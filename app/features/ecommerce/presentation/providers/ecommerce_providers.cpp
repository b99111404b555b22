/*
 * Builds the repository and three lists that each ask it for their own data once it is resolved.
 * All three watch the repository provider, so replacing the repository makes them load again.
 */
#include "features/ecommerce/presentation/providers/ecommerce_providers.h"

#include "core/providers/app_timing_providers.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/ecommerce/data/repositories/ecommerce_repository.h"

namespace tarvo {

const Provider<std::shared_ptr<const EcommerceRepository>> ecommerceRepositoryProvider([](Ref& ref) {
    // The returned id is not used. The call is here for the dependency alone; without it a change
    // of account would leave the old repository in place.
    ref.watch(currentUserIdProvider);
    return std::make_shared<const EcommerceRepository>(ref.watch(clockProvider));
});

const FutureProvider<QList<EcommerceIntegration>> ecommerceIntegrationsProvider(
    [](Ref& ref) -> QCoro::Task<QList<EcommerceIntegration>> {
        // This local shared pointer keeps the repository alive until the awaited call has
        // finished.
        const auto repository = ref.watch(ecommerceRepositoryProvider);
        co_return co_await repository->getIntegrations();
    });

const FutureProvider<QList<EcommerceOrder>> ecommerceOrdersProvider([](Ref& ref) -> QCoro::Task<QList<EcommerceOrder>> {
    const auto repository = ref.watch(ecommerceRepositoryProvider);
    co_return co_await repository->getOrders();
});

const FutureProvider<QList<EcommerceWebhookDelivery>> ecommerceWebhookDeliveriesProvider(
    [](Ref& ref) -> QCoro::Task<QList<EcommerceWebhookDelivery>> {
        const auto repository = ref.watch(ecommerceRepositoryProvider);
        co_return co_await repository->getWebhookDeliveries();
    });

}  // namespace tarvo
