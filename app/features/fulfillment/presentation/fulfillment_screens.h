#pragma once

namespace tarvo {

class ScreenRegistration;

// The merchant's fulfillment pages: products and stock, inbound requests, fulfillment orders.
extern const ScreenRegistration merchantInventoryScreen;
extern const ScreenRegistration merchantInboundScreen;
extern const ScreenRegistration merchantFulfillmentOrdersScreen;
// The warehouse's pages: inventory, inbound receiving, picking and packing.
extern const ScreenRegistration adminInventoryScreen;
extern const ScreenRegistration adminInboundReceivingScreen;
extern const ScreenRegistration adminPickingPackingScreen;

}  // namespace tarvo
