#pragma once

#include "features/branches/data/models/hub.h"
#include "framework/state/future_provider.h"
#include "framework/state/provider.h"

#include <QtCore/QList>
#include <memory>

namespace tarvo {

class HubRepository;

// The hub repository of the signed-in user, made afresh when another user signs in or the user signs
// out, so the hub list is read again for the next user.
extern const Provider<std::shared_ptr<const HubRepository>> hubRepositoryProvider;
// The company's branches (the first 100, in the backend's order), kept for the process. Whoever changes
// branches invalidates it; while it reloads the previous list stays readable.
extern const FutureProvider<QList<Hub>> hubsProvider;

}  // namespace tarvo
