/*
 * Creates a hub through the repository and then has the hub list read again. The invalidation
 * follows the await, so a failed request leaves the list alone.
 */
#include "features/branches/presentation/providers/hub_controller.h"

#include "features/branches/data/models/hub.h"
#include "features/branches/data/repositories/hub_repository.h"
#include "features/branches/presentation/providers/hub_providers.h"

namespace tarvo {

const NotifierProvider<HubController> hubControllerProvider;

QCoro::Task<ActionOutcome<>> HubController::createHub(QString name, QString city, QString code, QString address) {
    // Captures copies of the texts, because createHub is not itself a coroutine and its parameters
    // end when it returns.
    return runAction([=, this]() -> QCoro::Task<void> {
        const auto repository = ref().read(hubRepositoryProvider);
        co_await repository->createHub(name, city, code, address);
        ref().invalidate(hubsProvider);
    });
}

}  // namespace tarvo
