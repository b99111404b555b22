#pragma once

#include "core/models/brand_config.h"
#include "core/providers/brand_providers.h"
#include "core/router/router_provider.h"
#include "features/auth/data/repositories/auth_repository.h"
#include "framework/routing/app_router.h"
#include "framework/state/root_container.h"
#include "support/auth_fixture.h"
#include "support/blank_routes.h"

#include <memory>
#include <optional>

namespace tarvo {

// A public page's world: the test's backend, signed out, English, and a root scope whose router knows
// the pages the public front leads to (each an empty page) and whose public address has the given
// tenant brand, or none as on the desktop.
class PublicSiteTest : public AuthTest {
protected:
    std::shared_ptr<AppRouter> router = std::make_shared<AppRouter>(
        RouterConfig{.routes = blankRoutes({"/", "/login", "/tracking", "/customer", "/complaint", "/apps", "/privacy",
                                            "/terms", "/account-deletion", "/start"})});

    // The scope, made on first use with the tenant brand; `fresh` replaces it with a new one.
    ProviderScope& scope(std::optional<BrandConfig> tenant = std::nullopt, bool fresh = false) {
        if (fresh) scope_.reset();
        if (!scope_)
            scope_ = std::make_unique<ProviderScope>(std::vector<ProviderOverride>{
                authRepositoryProvider.overrideWithValue(std::make_shared<AuthRepository>()),
                routerProvider.overrideWithValue(router),
                publicTenantBrandProvider.overrideWithValue(std::move(tenant)),
            });
        return *scope_;
    }
    void TearDown() override {
        scope_.reset();
        AuthTest::TearDown();
    }
    // Waits until the router has gone to the location.
    bool reaches(const QString& location) {
        return waitUntil([&] { return router->currentLocation() == location; });
    }

private:
    std::unique_ptr<ProviderScope> scope_;
};

}  // namespace tarvo
