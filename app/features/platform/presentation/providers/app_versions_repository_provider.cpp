/*
 * Defines the provider whose builder makes the releases repository from nothing else and shares it
 * as a pointer to const.
 */
#include "features/platform/presentation/providers/app_versions_repository_provider.h"

#include "features/platform/data/repositories/app_versions_repository.h"

namespace tarvo {

const Provider<std::shared_ptr<const AppVersionsRepository>> appVersionsRepositoryProvider(
    [](Ref&) { return std::make_shared<const AppVersionsRepository>(); });

}  // namespace tarvo
