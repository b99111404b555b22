#pragma once

#include "features/sacks/data/models/sack.h"
#include "framework/state/future_provider.h"
#include "framework/state/provider.h"

#include <QtCore/QList>
#include <memory>
#include <optional>

namespace tarvo {

class SacksRepository;

// The one sacks repository; it holds nothing, so it never changes.
extern const Provider<std::shared_ptr<const SacksRepository>> sacksRepositoryProvider;
// The office's sacks by status filter: none for all, else "waiting", "with_courier" or "delivered".
// Screens release their entries when they go, so a new screen reads the list again.
extern const FutureProviderFamily<QList<Sack>, std::optional<QString>> officeSacksProvider;
// The signed-in courier's sacks.
extern const FutureProvider<QList<Sack>> mySacksProvider;
// One sack with its handovers, by sack id.
extern const FutureProviderFamily<Sack, QString> sackDetailsProvider;
// Each is read again after an invalidation and whenever another user signs in or the user signs out.

}  // namespace tarvo
