#pragma once

namespace tarvo {

struct AppPage;

// Seller mode: the carriers a shop hands its orders to, the handover, the carrier's sheet and the returns.
extern const AppPage carriersPage;
extern const AppPage carrierHandoverPage;
extern const AppPage carrierStatementPage;
extern const AppPage carrierReturnsPage;

}  // namespace tarvo
