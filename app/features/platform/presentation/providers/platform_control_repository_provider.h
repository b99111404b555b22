#pragma once

#include "framework/state/provider.h"

#include <memory>

namespace tarvo {

class PlatformControlRepository;

// The one platform control repository.
extern const Provider<std::shared_ptr<const PlatformControlRepository>> platformControlRepositoryProvider;

}  // namespace tarvo
