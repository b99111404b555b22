#include "core/config/supabase_service.h"

#include "core/config/backend_mode_config.h"
#include "core/utils/state_error.h"

namespace tarvo {

namespace {
bool initialized = false;
}  // namespace

void SupabaseService::client() {
    // The retired mode already fails the start; its own error explains the build settings.
    if (BackendModeConfig::isSupabase()) BackendModeConfig::assertValid();
    throw StateError(
        "SupabaseService.client is unreachable in LARAVEL mode. Use TarvoBackendClient "
        "(resolveTarvoBackend / LaravelScope.backend).");
}

QCoro::Task<void> SupabaseService::initialize() {
    BackendModeConfig::assertValid();
    initialized = true;
    co_return;
}

bool SupabaseService::isInitialized() { return initialized; }

}  // namespace tarvo
