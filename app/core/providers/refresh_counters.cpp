/*
 * Defines the refresh counters and the helpers that bump them. The Ref overload goes through the
 * container one, and a money change bumps the finance counter and then today's, so one call
 * reaches both groups of views.
 */
#include "core/providers/refresh_counters.h"

#include "framework/state/provider_container.h"
#include "framework/state/ref.h"

namespace tarvo {

const NotifierProvider<RefreshCounter> todayRefreshProvider;

void notifyOperationalMutation(Ref& ref) { notifyOperationalMutation(ref.container()); }

void notifyOperationalMutation(ProviderContainer& container) { container.read(todayRefreshProvider.notifier()).bump(); }

const NotifierProvider<RefreshCounter> financeRefreshProvider;

void notifyFinancialMutation(Ref& ref) {
    ref.read(financeRefreshProvider.notifier()).bump();
    notifyOperationalMutation(ref);
}

// Neither notify function bumps this counter, so a change to a shipment has to bump it separately.
const NotifierProvider<RefreshCounter> shipmentDetailRefreshProvider;

}  // namespace tarvo
