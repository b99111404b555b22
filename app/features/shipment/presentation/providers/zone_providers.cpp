/*
 * Lists the delivery zones through a repository made again when the signed-in user's id changes;
 * the list watches that repository, so a new one makes it read the zones again.
 */
#include "features/shipment/presentation/providers/zone_providers.h"

#include "features/auth/presentation/providers/auth_providers.h"
#include "features/shipment/data/repositories/zone_repository.h"

namespace tarvo {

const Provider<std::shared_ptr<const ZoneRepository>> zoneRepositoryProvider([](Ref& ref) {
    ref.watch(currentUserIdProvider);
    return std::make_shared<const ZoneRepository>();
});

const FutureProvider<QList<Zone>> zonesProvider([](Ref& ref) -> QCoro::Task<QList<Zone>> {
    const auto repository = ref.watch(zoneRepositoryProvider);
    co_return co_await repository->getZones();
});

}  // namespace tarvo
