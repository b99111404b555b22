#pragma once

namespace tarvo {

struct AppPage;

// Merchant fulfillment, paused in this edition: the merchant's and the warehouse's pages, and the two
// areas that hide everything below them.
extern const AppPage merchantFulfillmentArea;
extern const AppPage merchantInventoryPage;
extern const AppPage merchantInboundPage;
extern const AppPage merchantFulfillmentOrdersPage;
extern const AppPage adminFulfillmentArea;
extern const AppPage adminInventoryPage;
extern const AppPage adminInboundPage;
extern const AppPage adminPickingPackingPage;

}  // namespace tarvo
