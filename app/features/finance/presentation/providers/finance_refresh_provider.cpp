/*
 * Holds the counter behind the money views' reloads; reporting a financial change bumps it, then
 * notifies the operational side.
 */
#include "features/finance/presentation/providers/finance_refresh_provider.h"

#include "features/dashboard/presentation/providers/today_refresh_provider.h"

namespace tarvo {

const NotifierProvider<RefreshCounter> financeRefreshProvider;

void notifyFinancialMutation(Ref& ref) {
    ref.read(financeRefreshProvider.notifier()).bump();
    notifyOperationalMutation(ref);
}

}  // namespace tarvo
