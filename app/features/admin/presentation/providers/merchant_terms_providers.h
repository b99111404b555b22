#pragma once

#include "framework/state/provider.h"

#include <memory>

namespace tarvo {

class DeliveryPolicyRepository;
class MerchantPricingRepository;

// The repositories of the merchant pricing and delivery policy pages for the signed-in user, made afresh
// at every sign-in and sign-out.
extern const Provider<std::shared_ptr<const MerchantPricingRepository>> merchantPricingRepositoryProvider;
extern const Provider<std::shared_ptr<const DeliveryPolicyRepository>> deliveryPolicyRepositoryProvider;

}  // namespace tarvo
