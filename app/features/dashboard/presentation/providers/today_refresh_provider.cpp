/*
 * Holds the refresh counter for today's views; the Ref overload passes its container on, so both
 * overloads bump the same counter.
 */
#include "features/dashboard/presentation/providers/today_refresh_provider.h"

namespace tarvo {

const NotifierProvider<RefreshCounter> todayRefreshProvider;

void notifyOperationalMutation(Ref& ref) { notifyOperationalMutation(ref.container()); }

void notifyOperationalMutation(ProviderContainer& container) { container.read(todayRefreshProvider.notifier()).bump(); }

}  // namespace tarvo
