#pragma once

#include "core/router/screen_factory.h"
#include "framework/routing/route.h"

#include <vector>

namespace tarvo {

struct AppPage;

// Every route of the application in registration order, for RouterConfig::routes. No route checks the
// user's role: the router's top-level redirect guards them all. Pages come from `factory`.
std::vector<Route> appRoutes(const ScreenPageFactory& factory = buildScreenPage);

// Every declaration: the pages and redirects of the route table in its order, then the areas that only
// carry access for the pages below them.
const std::vector<const AppPage*>& declaredPages();

}  // namespace tarvo
