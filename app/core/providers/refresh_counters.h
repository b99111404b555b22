#pragma once

#include "framework/state/notifier_provider.h"
#include "framework/state/refresh_counter.h"

namespace tarvo {

class ProviderContainer;
class Ref;

// The three counters that carry a change from one feature to the views of others: whoever changes
// what such views show bumps the counter, and the views watch it and reload.

// Today's dashboards and operational lists.
extern const NotifierProvider<RefreshCounter> todayRefreshProvider;

// Tells today's views that operational data changed, from a controller or provider, or from a screen
// through its container. Never fails.
void notifyOperationalMutation(Ref& ref);
void notifyOperationalMutation(ProviderContainer& container);

// The money views (custody, settlements, invoices, transactions, previews, the overview).
extern const NotifierProvider<RefreshCounter> financeRefreshProvider;

// Tells the money views, and today's views with them, that money moved. Never fails.
void notifyFinancialMutation(Ref& ref);

// Open shipment details reload whenever anything that changes a shipment bumps this counter.
extern const NotifierProvider<RefreshCounter> shipmentDetailRefreshProvider;

}  // namespace tarvo
