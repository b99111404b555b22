/*
 * Builds three repositories in the same two steps: watch the current user id, then construct. The
 * id's value is not used; watching it is what makes a change of user replace the repository.
 * Holders of the old shared pointer keep a valid object until they let it go, so a running request
 * is not cut off from its repository.
 */
#include "features/admin/presentation/providers/merchant_terms_providers.h"

#include "features/admin/data/repositories/delivery_policy_repository.h"
#include "features/admin/data/repositories/merchant_pricing_repository.h"
#include "features/admin/data/repositories/sales_agents_repository.h"
#include "features/auth/presentation/providers/auth_providers.h"

namespace tarvo {

const Provider<std::shared_ptr<const MerchantPricingRepository>> merchantPricingRepositoryProvider([](Ref& ref) {
    ref.watch(currentUserIdProvider);
    return std::make_shared<const MerchantPricingRepository>();
});

const Provider<std::shared_ptr<const DeliveryPolicyRepository>> deliveryPolicyRepositoryProvider([](Ref& ref) {
    ref.watch(currentUserIdProvider);
    return std::make_shared<const DeliveryPolicyRepository>();
});

const Provider<std::shared_ptr<const SalesAgentsRepository>> salesAgentsRepositoryProvider([](Ref& ref) {
    ref.watch(currentUserIdProvider);
    return std::make_shared<const SalesAgentsRepository>();
});

}  // namespace tarvo
