#pragma once

namespace tarvo {

struct AppPage;

// The courier's workspace.
extern const AppPage courierDashboardPage;

}  // namespace tarvo
