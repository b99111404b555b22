#pragma once

namespace tarvo {

class ScreenRegistration;

// "/warehouse/hubs": the company's branches.
extern const ScreenRegistration hubListScreen;
// "/warehouse": the warehouse dashboard.
extern const ScreenRegistration warehouseDashboardScreen;

}  // namespace tarvo
