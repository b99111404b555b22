#pragma once

#include "framework/state/provider.h"

#include <memory>

namespace tarvo {

class AppVersionsRepository;

// The one releases repository.
extern const Provider<std::shared_ptr<const AppVersionsRepository>> appVersionsRepositoryProvider;

}  // namespace tarvo
