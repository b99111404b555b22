/*
 * Supplies the hub list of the current user: the list watches the repository, which watches the
 * user id.
 */
#include "features/branches/presentation/providers/hub_providers.h"

#include "features/auth/presentation/providers/auth_providers.h"
#include "features/branches/data/repositories/hub_repository.h"

namespace tarvo {

const Provider<std::shared_ptr<const HubRepository>> hubRepositoryProvider([](Ref& ref) {
    // The value is not used; watching it is what ties the repository to the user.
    ref.watch(currentUserIdProvider);
    return std::make_shared<const HubRepository>();
});

const FutureProvider<QList<Hub>> hubsProvider([](Ref& ref) -> QCoro::Task<QList<Hub>> {
    const auto repository = ref.watch(hubRepositoryProvider);
    co_return co_await repository->getAllHubs();
});

}  // namespace tarvo
