/*
 * Hands out one shared client and one shared token store, each made when first asked for, with
 * test overrides looked at before either. backend() takes its store from tokenStore(), so the
 * client and direct users of the store work on the same object. Nothing here locks, so first use
 * must not happen on two threads at once.
 */
#include "core/network/laravel/laravel_scope.h"

#include "core/config/backend_mode_config.h"
#include "core/network/laravel/laravel_tarvo_backend.h"
#include "core/network/laravel/tokens/migrating_secure_token_store.h"

#include <QtCore/QCoreApplication>

namespace tarvo {

namespace {

struct Instances {
    std::shared_ptr<LaravelTarvoBackend> backend;
    std::shared_ptr<TokenStore> tokenStore;
};

Instances processWide;
Instances testOverride;

// The network manager must go while Qt is still up, not among the static destructors.
void releaseProcessWide() { processWide = {}; }

}  // namespace

LaravelTarvoBackend& LaravelScope::backend() {
    if (testOverride.backend) return *testOverride.backend;
    if (!processWide.backend) {
        BackendModeConfig::assertValid();
        processWide.backend = std::make_shared<LaravelTarvoBackend>(
            BackendModeConfig::laravelBaseUrl().trimmed(), tokenStore());
        // Qt runs this routine as the application object is destroyed. It empties both pointers,
        // and other holders of the store keep it alive.
        qAddPostRoutine(releaseProcessWide);
    }
    return *processWide.backend;
}

std::shared_ptr<TokenStore> LaravelScope::tokenStore() {
    if (testOverride.tokenStore) return testOverride.tokenStore;
    if (!processWide.tokenStore) processWide.tokenStore = createDefaultLaravelTokenStore();
    return processWide.tokenStore;
}

void LaravelScope::overrideForTests(std::shared_ptr<LaravelTarvoBackend> backend,
                                    std::shared_ptr<TokenStore> tokenStore) {
    // Both overrides are replaced together, yet each accessor checks only its own, so a null one
    // falls back to the process-wide object.
    testOverride = {std::move(backend), std::move(tokenStore)};
}

}  // namespace tarvo
