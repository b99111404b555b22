#pragma once

#include "framework/state/notifier_provider.h"
#include "framework/state/refresh_counter.h"

namespace tarvo {

// The money views (custody, settlements, invoices, transactions, previews, the overview) watch it and
// reload when it changes.
extern const NotifierProvider<RefreshCounter> financeRefreshProvider;

// Tells the money views, and today's views with them, that money moved. Never fails.
void notifyFinancialMutation(Ref& ref);

}  // namespace tarvo
