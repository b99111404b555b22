/*
 * Checks which backend a mode setting selects, which pairs of mode and base address are refused
 * with a StateError, and that the Supabase service refuses in step with that check. stateErrorOf
 * turns a throwing call into an optional text, so a refusal and a pass are compared in the same
 * way. The first two tests hand their settings in; the later ones read those of the build they run
 * in, so their outcome hangs on how it was configured.
 */
#include "core/config/backend_mode_config.h"
#include "core/config/supabase_service.h"
#include "core/utils/state_error.h"
#include "framework/async/wait_for_task.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <QtCore/QString>
#include <string>

using namespace tarvo;

namespace {

// The text of the StateError the check throws; nothing when it passes.
std::optional<std::string> stateErrorOf(const std::function<void()>& check) {
    try {
        // Another exception type is not caught here: it leaves the helper and fails the test
        // instead of passing for a refusal.
        check();
    } catch (const StateError& error) {
        return std::string(error.what());
    }
    return std::nullopt;
}

}  // namespace

TEST(BackendModeConfig, OnlySupabaseInAnyCaseSelectsTheRetiredMode) {
    struct Case {
        const char* setting;
        BackendMode mode;
    };
    // Case and surrounding blanks are ignored, but the word must match whole: "  SupaBase \t"
    // selects the retired mode and "supabase2" does not. Unknown words and the empty setting fall
    // to laravel.
    const Case cases[] = {
        {"SUPABASE", BackendMode::supabase}, {"supabase", BackendMode::supabase}, {"  SupaBase \t", BackendMode::supabase},
        {"LARAVEL", BackendMode::laravel},   {"laravel", BackendMode::laravel},   {"", BackendMode::laravel},
        {"firebase", BackendMode::laravel},  {"supabase2", BackendMode::laravel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        EXPECT_EQ(BackendModeConfig::modeFrom(QString::fromUtf8(c.setting)), c.mode);
    }
}

TEST(BackendModeConfig, AssertValidStopsTheRetiredModeAndAMissingBaseAddress) {
    struct Case {
        const char* name;
        const char* mode;
        const char* baseUrl;
        std::optional<std::string> fragment;  // nothing: valid
    };
    const Case cases[] = {
        {"retired mode", " supabase ", "https://api.example.com", "BACKEND_MODE=SUPABASE is decommissioned"},
        {"REST mode without an address", "LARAVEL", "", "LARAVEL mode requires the build setting LARAVEL_BASE_URL"},
        {"REST mode with blanks only", "laravel", "  \t ", "LARAVEL mode requires the build setting LARAVEL_BASE_URL"},
        {"another word is REST mode too", "other", "", "LARAVEL mode requires the build setting LARAVEL_BASE_URL"},
        {"REST mode with an address", "LARAVEL", "https://api.example.com", std::nullopt},
        {"an http address is allowed", "", "http://10.0.0.2:8000", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto error = stateErrorOf(
            [&c] { BackendModeConfig::assertValid(QString::fromUtf8(c.mode), QString::fromUtf8(c.baseUrl)); });
        // This stops the test on a mismatch because the lookup below dereferences fragment. Once
        // both sides agree, an error present means a fragment is present too.
        ASSERT_EQ(error.has_value(), c.fragment.has_value()) << error.value_or("no error");
        if (error) {
            EXPECT_NE(error->find(*c.fragment), std::string::npos) << *error;
        }
    }
    // Both settings are bad here, and the text must still be the one about the retired mode,
    // naming its replacement.
    const auto retired = stateErrorOf([] { BackendModeConfig::assertValid(u"SUPABASE", u""); });
    ASSERT_TRUE(retired);
    EXPECT_NE(retired->find("BACKEND_MODE=LARAVEL"), std::string::npos) << "it names the settings to use instead";
    EXPECT_NE(retired->find("LARAVEL_BASE_URL"), std::string::npos);
}

TEST(BackendModeConfig, ThisBuildTalksToTheRestBackend) {
    // Without arguments the mode comes from the build's own setting, so a build configured for the
    // retired mode fails here.
    EXPECT_EQ(BackendModeConfig::mode(), BackendMode::laravel);
    EXPECT_TRUE(BackendModeConfig::isLaravel());
    EXPECT_FALSE(BackendModeConfig::isSupabase());
    EXPECT_EQ(toString(BackendMode::laravel), u"BackendMode.laravel"_s);
    EXPECT_EQ(toString(BackendMode::supabase), u"BackendMode.supabase"_s);
}

TEST(SupabaseService, RefusesItsClientInRestMode) {
    // The optional is compared with the text directly, so a call that throws nothing yields
    // nullopt and fails as well.
    EXPECT_EQ(stateErrorOf([] { SupabaseService::client(); }),
              "SupabaseService.client is unreachable in LARAVEL mode. Use TarvoBackendClient "
              "(resolveTarvoBackend / LaravelScope.backend).");
}

TEST(SupabaseService, InitializeIsMarkedOnlyWhenTheBuildSettingsHold) {
    // The outcome depends on this build's base address; either way it must agree with the check.
    const auto invalid = stateErrorOf([] { BackendModeConfig::assertValid(); });
    const auto failure = stateErrorOf([] { waitForTask(SupabaseService::initialize()); });
    // Two empty results are equal too, so this covers both builds: with valid settings neither
    // call throws, otherwise both give the same text.
    EXPECT_EQ(failure, invalid);
    EXPECT_EQ(SupabaseService::isInitialized(), !invalid.has_value());
}
