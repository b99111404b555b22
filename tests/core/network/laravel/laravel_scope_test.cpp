/*
 * Checks how the process-wide client and token store are handed out: a test pair can replace them,
 * and otherwise the client is built on demand once the build settings are valid. The override is
 * shared by the whole process, so each test ends or begins by clearing it.
 */
#include "core/config/backend_mode_config.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/network/laravel/laravel_tarvo_backend.h"
#include "core/network/laravel/tokens/in_memory_token_store.h"
#include "core/utils/state_error.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace tarvo;

TEST(LaravelScope, ATestOverrideTakesThePlaceOfTheProcessWideInstances) {
    auto store = std::make_shared<InMemoryTokenStore>();
    auto client = std::make_shared<LaravelTarvoBackend>(u"http://127.0.0.1:1"_s, store);
    LaravelScope::overrideForTests(client, store);
    EXPECT_EQ(&LaravelScope::backend(), client.get());
    EXPECT_EQ(LaravelScope::tokenStore(), store);
    LaravelScope::overrideForTests(nullptr, nullptr);
    EXPECT_NE(LaravelScope::tokenStore(), store);
}

TEST(LaravelScope, TheProcessWideClientIsBuiltOnlyOnceTheBuildSettingsHold) {
    LaravelScope::overrideForTests(nullptr, nullptr);
    bool valid = true;
    // The outcome depends on how this binary was configured, so the settings are probed first and
    // the test then follows the failing or the working path.
    try {
        BackendModeConfig::assertValid();
    } catch (const StateError&) {
        valid = false;
    }
    if (!valid) {
        // Nothing is kept after a failure: every use fails the same way.
        EXPECT_THROW(LaravelScope::backend(), StateError);
        EXPECT_THROW(LaravelScope::backend(), StateError);
        return;
    }
    LaravelTarvoBackend& first = LaravelScope::backend();
    EXPECT_EQ(&LaravelScope::backend(), &first);
    EXPECT_EQ(&first.tokenStore(), LaravelScope::tokenStore().get());
}
