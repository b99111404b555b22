#pragma once

#include "core/router/screen_factory.h"
#include "framework/routing/route.h"

#include <vector>

namespace tarvo {

// Every route of the application in registration order, for RouterConfig::routes. No route checks the
// user's role: the router's top-level redirect guards them all. Pages come from `factory`.
std::vector<Route> appRoutes(const ScreenPageFactory& factory = buildScreenPage);

}  // namespace tarvo
