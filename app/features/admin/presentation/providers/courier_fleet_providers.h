#pragma once

#include "core/utils/json.h"
#include "framework/state/future_provider.h"
#include "framework/state/provider.h"

#include <QtCore/QList>
#include <memory>

namespace tarvo {

class CourierFleetRepository;
class DeliveryChargeRepository;

// The courier page's repositories of the signed-in user, made afresh at every sign-in and sign-out, so
// the lists below are dropped with them and never shown to another session.
extern const Provider<std::shared_ptr<const CourierFleetRepository>> courierFleetRepositoryProvider;
extern const Provider<std::shared_ptr<const DeliveryChargeRepository>> deliveryChargeRepositoryProvider;
// The company's couriers merged with their operational summary, in the directory's order; kept for the
// session and reloaded by invalidation (the previous list stays readable meanwhile).
extern const FutureProvider<QList<Json>> couriersProvider;
// The company's courier join requests (15 seconds at most), kept like couriersProvider.
extern const FutureProvider<QList<Json>> courierJoinRequestsProvider;

}  // namespace tarvo
