/*
 * Defines the provider whose builder makes the platform control repository from nothing else and
 * shares it as a pointer to const.
 */
#include "features/platform/presentation/providers/platform_control_repository_provider.h"

#include "features/platform/data/repositories/platform_control_repository.h"

namespace tarvo {

const Provider<std::shared_ptr<const PlatformControlRepository>> platformControlRepositoryProvider(
    [](Ref&) { return std::make_shared<const PlatformControlRepository>(); });

}  // namespace tarvo
