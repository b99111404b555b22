/*
 * Gives the set-up tests a ready surrounding: a provider scope with its repository, router and
 * user profile replaced, and a helper that scripts the preferences reply. The scope is built on
 * the first call of scope() and kept until it is reset, so a test picks its role before anything
 * else asks for the scope.
 */
#pragma once

#include "core/localization/business_terms.h"
#include "core/localization/line_haul.h"
#include "core/router/router_provider.h"
#include "features/auth/data/models/user_profile.h"
#include "features/auth/data/repositories/auth_repository.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "framework/routing/app_router.h"
#include "framework/state/root_container.h"
#include "support/auth_fixture.h"
#include "support/blank_routes.h"
#include "support/scoped_fake_platform.h"

#include <memory>

namespace tarvo {

// The set-up's world: the test's backend, English, courier mode, a signed-in profile of the given role
// and a router whose pages are empty.
class CompanySetupTest : public AuthTest {
protected:
    ScopedFakePlatform platform;
    std::shared_ptr<AppRouter> router = std::make_shared<AppRouter>(RouterConfig{
        .routes = blankRoutes({"/dashboard", "/setup", "/create-shipment", "/admin/users", "/bulk-upload"})});

    // The role and name count only when this call builds the scope. Later calls return the
    // existing one and ignore both arguments until resetScope() has run.
    ProviderScope& scope(UserRole role = UserRole::admin, QString fullName = u"  Nour   Hassan "_s) {
        if (!scope_) {
            UserProfile profile;
            profile.id = u"u1"_s;
            profile.fullName = std::move(fullName);
            profile.role = role;
            scope_ = std::make_unique<ProviderScope>(std::vector<ProviderOverride>{
                authRepositoryProvider.overrideWithValue(std::make_shared<AuthRepository>()),
                routerProvider.overrideWithValue(router),
                userProfileProvider.overrideWithValue(std::optional<UserProfile>(profile)),
            });
        }
        return *scope_;
    }
    // The next scope() makes a fresh one (a table's next case).
    void resetScope() { scope_.reset(); }
    void TearDown() override {
        // The scope goes first, while the router, the platform and the base fixture still exist.
        // Seller mode and line haul are static settings that would otherwise carry over into the
        // next test.
        scope_.reset();
        BusinessTerms::setSeller(false);
        LineHaul::set(false);
        AuthTest::TearDown();
    }
    // The text must be a complete JSON value, since it is pasted unchanged into the reply's "data"
    // member.
    void answerPreferences(const char* data) {
        backend.on("GET", u"/api/v1/company/preferences"_s).reply(200, QByteArray(R"({"data":)") + data + '}');
    }

private:
    std::unique_ptr<ProviderScope> scope_;
};

}  // namespace tarvo
