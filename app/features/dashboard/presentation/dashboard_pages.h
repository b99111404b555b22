#pragma once

namespace tarvo {

struct AppPage;

// The staff dashboard, the merchant portal and the merchant's returns.
extern const AppPage dashboardPage;
extern const AppPage merchantPortalPage;
extern const AppPage merchantReturnsPage;
extern const AppPage merchantReturnDetailPage;

}  // namespace tarvo
