/*
 * Reads and replaces the delivery policy through the shipment API, whose local object stays alive
 * in the coroutine while the request runs; save takes over the policy it is given.
 */
#include "features/admin/data/repositories/delivery_policy_repository.h"

#include "core/network/laravel/apis/laravel_shipment_api.h"
#include "core/network/laravel/laravel_scope.h"

namespace tarvo {

QCoro::Task<Json> DeliveryPolicyRepository::load() const {
    LaravelShipmentApi api(LaravelScope::backend());
    co_return co_await api.getDeliveryPolicy();
}

QCoro::Task<void> DeliveryPolicyRepository::save(Json policy) const {
    LaravelShipmentApi api(LaravelScope::backend());
    co_await api.updateDeliveryPolicy(std::move(policy));
}

}  // namespace tarvo
