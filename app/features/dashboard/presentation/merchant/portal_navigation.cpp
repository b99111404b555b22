/*
 * Pushes onto the router read from the root container, so callers need no container of their own.
 */
#include "features/dashboard/presentation/merchant/portal_navigation.h"

#include "core/router/router_provider.h"
#include "framework/routing/app_router.h"
#include "framework/state/root_container.h"

namespace tarvo {

void pushPortalRoute(const QString& location) { rootContainer().read(routerProvider)->push(location); }

}  // namespace tarvo
