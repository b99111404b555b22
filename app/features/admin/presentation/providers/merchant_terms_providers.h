#pragma once

#include "framework/state/provider.h"

#include <memory>

namespace tarvo {

class DeliveryPolicyRepository;
class MerchantPricingRepository;
class SalesAgentsRepository;

// The repositories of the merchant pricing, delivery policy and sales commission pages for the signed-in
// user, made afresh at every sign-in and sign-out.
extern const Provider<std::shared_ptr<const MerchantPricingRepository>> merchantPricingRepositoryProvider;
extern const Provider<std::shared_ptr<const DeliveryPolicyRepository>> deliveryPolicyRepositoryProvider;
extern const Provider<std::shared_ptr<const SalesAgentsRepository>> salesAgentsRepositoryProvider;

}  // namespace tarvo
