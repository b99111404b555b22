/*
 * Provides the repositories behind the courier page and the two lists loaded through them,
 * couriers and join requests. Both lists depend on the signed-in user, the first through its
 * repository and the second directly.
 */
#include "features/admin/presentation/providers/courier_fleet_providers.h"

#include "features/admin/data/repositories/courier_fleet_repository.h"
#include "features/admin/data/repositories/delivery_charge_repository.h"
#include "features/auth/data/repositories/auth_repository.h"
#include "features/auth/presentation/providers/auth_providers.h"

namespace tarvo {

const Provider<std::shared_ptr<const CourierFleetRepository>> courierFleetRepositoryProvider([](Ref& ref) {
    // The constructor takes no user, so this watch alone causes a new repository when the user
    // changes.
    ref.watch(currentUserIdProvider);
    return std::make_shared<const CourierFleetRepository>();
});

const Provider<std::shared_ptr<const DeliveryChargeRepository>> deliveryChargeRepositoryProvider([](Ref& ref) {
    ref.watch(currentUserIdProvider);
    return std::make_shared<const DeliveryChargeRepository>();
});

const FutureProvider<QList<Json>> couriersProvider([](Ref& ref) -> QCoro::Task<QList<Json>> {
    const auto repository = ref.watch(courierFleetRepositoryProvider);
    co_return co_await repository->loadCouriers();
});

const FutureProvider<QList<Json>> courierJoinRequestsProvider([](Ref& ref) -> QCoro::Task<QList<Json>> {
    // The requests come from the auth repository, not from one rebuilt above, so the user is
    // watched here explicitly.
    ref.watch(currentUserIdProvider);
    const auto repository = ref.watch(authRepositoryProvider);
    co_return co_await repository->getCourierJoinRequestsForCompany();
});

}  // namespace tarvo
