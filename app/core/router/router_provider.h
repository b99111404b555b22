#pragma once

#include "framework/state/provider.h"

#include <memory>

namespace tarvo {

class AppRouter;

// The process's router: every route of appRoutes() with shell pages in the frame, the route guard as its
// top-level redirect (redirect limit 5), the not-found page for errors, and a refresh on every sign-in or
// sign-out event. Built anew only when authRepositoryProvider gives a new repository. Nobody has navigated it yet: the root
// application binds it to the window and opens the first location.
extern const Provider<std::shared_ptr<AppRouter>> routerProvider;

}  // namespace tarvo
