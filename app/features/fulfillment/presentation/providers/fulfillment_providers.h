#pragma once

#include "core/utils/json.h"
#include "features/fulfillment/data/models/fulfillment_inbound_request.h"
#include "features/fulfillment/data/models/fulfillment_inventory.h"
#include "features/fulfillment/data/models/fulfillment_order.h"
#include "features/fulfillment/data/models/fulfillment_product.h"
#include "framework/state/future_provider.h"
#include "framework/state/provider.h"

#include <QtCore/QList>
#include <memory>

namespace tarvo {

class FulfillmentRepository;

// One repository per signed-in user: made again when another user signs in or the user signs out, so
// every list below reads again for the new user.
extern const Provider<std::shared_ptr<const FulfillmentRepository>> fulfillmentRepositoryProvider;

// A merchant's own products, inbound requests and orders; for any other role every merchant's. While no
// profile is known (signed out, or still loading) each is an empty list, read without a request.
extern const FutureProvider<QList<FulfillmentProduct>> fulfillmentProductsProvider;
extern const FutureProvider<QList<FulfillmentInboundRequest>> fulfillmentInboundRequestsProvider;
extern const FutureProvider<QList<FulfillmentOrder>> fulfillmentOrdersProvider;
// Every stock row the backend shows the user.
extern const FutureProvider<QList<FulfillmentInventory>> fulfillmentInventoryProvider;
// The active merchants as flattened profile rows.
extern const FutureProvider<QList<Json>> fulfillmentMerchantsProvider;
// Each keeps its list until it is invalidated (a write, a retry) or the user changes.

}  // namespace tarvo
