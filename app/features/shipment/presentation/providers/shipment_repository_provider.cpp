/*
 * Builds a new shipment repository whenever the signed-in user's id changes; the id is watched
 * only for that, as the repository takes no argument.
 */
#include "features/shipment/presentation/providers/shipment_repository_provider.h"

#include "features/auth/presentation/providers/auth_providers.h"
#include "features/shipment/data/repositories/shipment_repository.h"

namespace tarvo {

const Provider<std::shared_ptr<const ShipmentRepository>> shipmentRepositoryProvider([](Ref& ref) {
    ref.watch(currentUserIdProvider);
    return std::make_shared<const ShipmentRepository>();
});

}  // namespace tarvo
