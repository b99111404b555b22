#include "core/router/router_provider.h"

#include "core/router/app_routes.h"
#include "core/router/page_routes.h"
#include "core/router/route_not_found_screen.h"
#include "core/router/screen_factory.h"
#include "features/auth/data/repositories/auth_repository.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "framework/routing/app_router.h"
#include "framework/routing/route_matcher.h"
#include "shell/routes/framed_page.h"
#include "shell/routes/route_guard.h"

#include <QtCore/QLoggingCategory>

namespace tarvo {

namespace {
Q_LOGGING_CATEGORY(routerLog, "tarvo.router")
}  // namespace

const Provider<std::shared_ptr<AppRouter>> routerProvider([](Ref& ref) {
    const std::shared_ptr<AuthRepository> repository = ref.watch(authRepositoryProvider);
    // The not-found page navigates the router that shows it, made only after the config.
    auto shown = std::make_shared<QPointer<AppRouter>>();

    RouterConfig config;
    config.routes = appRoutes(buildFramedPage);
    config.redirect = routeGuard(repository);
    config.redirectLimit = 5;
    config.errorBuilder = [shown](const RouterError& error) -> QWidget* {
        qCDebug(routerLog) << "Route not found:" << error.location;
        qCDebug(routerLog) << "Router error:" << error.message;
        return new RouteNotFoundScreen(parseLocation(error.location).path, [shown] {
            if (*shown) (*shown)->go(landingRoute());
        });
    };
    auto router = std::make_shared<AppRouter>(std::move(config));
    *shown = router.get();

    // Every sign-in or sign-out runs the guard again for the page on screen, as long as the router lives.
    AppRouter* refreshed = router.get();
    repository->listenToAuthStateChanges(refreshed, [refreshed](const AuthStateChange&) { refreshed->refresh(); });
    return router;
});

}  // namespace tarvo
