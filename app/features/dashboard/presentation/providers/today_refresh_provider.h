#pragma once

#include "framework/state/notifier_provider.h"
#include "framework/state/refresh_counter.h"

namespace tarvo {

// Today's dashboards and operational lists watch it and reload when it changes.
extern const NotifierProvider<RefreshCounter> todayRefreshProvider;

// Tells today's views that operational data changed, from a controller or provider, or from a screen
// through its container. Never fails.
void notifyOperationalMutation(Ref& ref);
void notifyOperationalMutation(ProviderContainer& container);

}  // namespace tarvo
