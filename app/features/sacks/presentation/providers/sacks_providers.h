#pragma once

#include "features/sacks/data/models/sack.h"
#include "framework/state/future_provider.h"
#include "framework/state/provider.h"

#include <memory>

namespace tarvo {

class SacksRepository;

// The one sacks repository; it holds nothing, so it never changes.
extern const Provider<std::shared_ptr<const SacksRepository>> sacksRepositoryProvider;
// One sack with its handovers, by sack id; read again after an invalidation and whenever another user
// signs in or the user signs out.
extern const FutureProviderFamily<Sack, QString> sackDetailsProvider;

}  // namespace tarvo
