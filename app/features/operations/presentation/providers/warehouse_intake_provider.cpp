/*
 * Feeds the pick list from a single repository read; watching the repository provider ties the
 * cached answer to it, so a replaced repository means a new read.
 */
#include "features/operations/presentation/providers/warehouse_intake_provider.h"

#include "features/shipment/data/repositories/shipment_repository.h"
#include "features/shipment/presentation/providers/shipment_repository_provider.h"

namespace tarvo {

const FutureProvider<QList<Shipment>> awaitingIntakeShipmentsProvider([](Ref& ref) -> QCoro::Task<QList<Shipment>> {
    const std::shared_ptr<const ShipmentRepository> repository = ref.watch(shipmentRepositoryProvider);
    co_return co_await repository->fetchAwaitingIntake();
});

}  // namespace tarvo
