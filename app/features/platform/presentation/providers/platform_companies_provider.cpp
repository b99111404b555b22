/*
 * Loads the tenant companies through the platform control repository, as a result bound to the
 * signed-in user's id.
 */
#include "features/platform/presentation/providers/platform_companies_provider.h"

#include "features/auth/presentation/providers/auth_providers.h"
#include "features/platform/data/repositories/platform_control_repository.h"
#include "features/platform/presentation/providers/platform_control_repository_provider.h"

namespace tarvo {

const FutureProvider<QList<PlatformCompanySummary>> platformCompaniesProvider(
    [](Ref& ref) -> QCoro::Task<QList<PlatformCompanySummary>> {
        ref.watch(currentUserIdProvider);  // another user's list is never shown
        const auto repository = ref.watch(platformControlRepositoryProvider);
        // There is no catch here, so an exception from the read becomes the provider's error
        // instead of an empty list.
        co_return co_await repository->listCompanies();
    });

}  // namespace tarvo
