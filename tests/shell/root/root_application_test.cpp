/*
 * Runs the root application against a fake backend and checks what it puts in the window title,
 * when it closes the workspace tabs and how it applies the chosen appearance. The title rule is
 * first tested alone through the static `applicationTitle`. The fixture then installs its own
 * client and token store, and signs users in by seeding the session and announcing the change,
 * after which providers and window are expected to follow. Session, auth events and client
 * override are shared by the process, so each test sets them up and puts them back.
 */
#include "core/models/brand_config.h"
#include "core/network/laravel/backend_session.h"
#include "core/network/laravel/laravel_auth_events.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/network/laravel/laravel_tarvo_backend.h"
#include "core/network/laravel/tokens/in_memory_token_store.h"
#include "core/providers/brand_providers.h"
#include "core/providers/theme_mode_notifier.h"
#include "core/providers/workspace_notifier.h"
#include "core/providers/workspace_providers.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/system_appearance.h"
#include "core/theme/theme_in_force.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "framework/routing/app_router.h"
#include "framework/state/notifier_provider.h"
#include "framework/state/provider_container.h"
#include "framework/state/root_container.h"
#include "shell/root/tarvo_zazudiz_app.h"
#include "support/fake_backend.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <memory>

using namespace tarvo;

TEST(RootApplication, TitleIsTheCompanyThenTheBrandNameElseTheProductWhileSignedOutElseTheControlPanel) {
    // The padded names show that titles are trimmed, " Swift " giving "Swift", and the names made
    // only of spaces show that blank counts as missing.
    BrandConfig brand;
    brand.appNameAr = u" سريع "_s;
    brand.appNameEn = u" Swift "_s;
    BrandConfig blank;
    blank.appNameEn = u"  "_s;
    ShippingCompany company{.id = u"c-1"_s, .name = u" Fast Couriers "_s};
    ShippingCompany unnamed{.id = u"c-2"_s, .name = u"  "_s};
    struct Case {
        std::optional<ShippingCompany> company;
        std::optional<BrandConfig> brand;
        bool signedIn;
        bool english;
        const char* title;
    };
    // The unnamed company falls through to the brand and gives "Swift"; the blank brand falls
    // through to the product name or the control panel, depending on `signedIn`. The product name
    // stays in Arabic even with `english` true, whereas the control panel title is translated.
    const Case cases[] = {
        {std::nullopt, brand, true, true, "Swift"},          {std::nullopt, brand, false, false, "سريع"},
        {std::nullopt, std::nullopt, false, true, "ترفو"},  {std::nullopt, blank, false, true, "ترفو"},
        {std::nullopt, std::nullopt, true, true, "Control Panel"}, {std::nullopt, blank, true, false, "لوحة التحكم"},
        {company, brand, true, false, "Fast Couriers"},      {company, std::nullopt, true, true, "Fast Couriers"},
        {unnamed, brand, true, true, "Swift"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(TarvoZazudizApp::applicationTitle(c.company, c.brand, c.signedIn, c.english),
                  QString::fromUtf8(c.title));
    }
}

// The root application in a scope of its own, over a fake backend that knows nobody.
class RootApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to happen before `app()` builds the application, so that it starts on the fake
        // client.
        LaravelScope::overrideForTests(client_, store_);
        BackendSession::instance().clear();
    }
    void TearDown() override {
        // The application goes first, while the client, session and providers it works with are
        // still in place.
        app_.reset();
        container().read(mobileTenantSelectionProvider.notifier()).clearSelection();  // nothing remembered stays
        BackendSession::instance().clear();
        LaravelScope::overrideForTests(nullptr, nullptr);
    }
    // Built on first use, which lets a test register backend replies before the application
    // exists.
    TarvoZazudizApp& app() {
        if (!app_) app_ = std::make_unique<TarvoZazudizApp>();
        return *app_;
    }
    ProviderContainer& container() { return scope_.container(); }
    void announce(AuthChangeKind kind) { LaravelAuthEvents::instance().emitChange(kind); }
    void signIn(const QString& id) {
        // The session is filled before the event goes out, so that listeners reacting to it find
        // the user id. The user provider follows later, hence the wait.
        BackendSession::instance().seed(id, std::nullopt, std::nullopt);
        announce(AuthChangeKind::signedIn);
        ASSERT_TRUE(waitUntil([&] { return container().read(currentUserProvider).has_value(); }));
    }
    FakeBackend& backend() { return backend_; }

private:
    // Initializers run in declaration order: `client_` needs the address of `backend_` and the
    // object in `store_`, so both come before it.
    FakeBackend backend_;
    std::shared_ptr<InMemoryTokenStore> store_ = std::make_shared<InMemoryTokenStore>();
    std::shared_ptr<LaravelTarvoBackend> client_ =
        std::make_shared<LaravelTarvoBackend>(backend_.baseUrl(), store_, std::chrono::seconds(10));
    ProviderScope scope_;
    std::unique_ptr<TarvoZazudizApp> app_;
};

TEST_F(RootApplicationTest, OpensTheFrontPageAndClosesEveryTabWhenTheUserSignsOut) {
    TarvoZazudizApp& root = app();
    ASSERT_TRUE(waitUntil([&] { return root.router().currentLocation() == u"/"; }));
    EXPECT_EQ(root.windowTitle(), u"ترفو"_s);

    signIn(u"u1"_s);
    EXPECT_EQ(root.windowTitle(), u"لوحة التحكم"_s);
    container().read(workspaceProvider.notifier()).openTab({u"/shipments"_s, u"Shipments"_s});
    // Without an open tab at this point, the check for an empty list after signing out would prove
    // nothing.
    ASSERT_FALSE(container().read(workspaceProvider).tabs.isEmpty());

    BackendSession::instance().clear();
    announce(AuthChangeKind::signedOut);
    ASSERT_TRUE(waitUntil([&] { return !container().read(currentUserProvider).has_value(); }));
    // Read without a further wait: the tabs must already be closed once the user is gone.
    EXPECT_TRUE(container().read(workspaceProvider).tabs.isEmpty());
    EXPECT_EQ(root.windowTitle(), u"ترفو"_s);
}

TEST_F(RootApplicationTest, TheSignedInCompanysBrandNamesTheWindowAndIsRememberedForTheNextStart) {
    // Registered before the application is built and the user signs in, so the branding request
    // finds its reply.
    backend().on("GET", "/api/v1/branding").reply(200, R"({"data":{"id":"c1","name":"Fast","app_name_ar":"فاست"}})");
    TarvoZazudizApp& root = app();
    signIn(u"u1"_s);
    ASSERT_TRUE(waitUntil([&] {
        const auto& remembered = container().read(mobileTenantBrandProvider);
        return remembered && remembered->id == u"c1";
    }));
    // The title takes `app_name_ar` from the reply, not the plain name "Fast".
    EXPECT_EQ(root.windowTitle(), u"فاست"_s);
}

TEST_F(RootApplicationTest, TheChosenAppearanceThemesTheApplication) {
    // Called only to have the application exist while the appearance changes.
    app();
    ThemeModeNotifier& appearance = container().read(themeModeProvider.notifier());
    appearance.setThemeMode(ThemeMode::dark);
    // Read straight after the setter, so the theme has to change within that call.
    EXPECT_TRUE(themeInForce().scheme.isDark());
    appearance.setThemeMode(ThemeMode::light);
    EXPECT_FALSE(themeInForce().scheme.isDark());
    appearance.setThemeMode(ThemeMode::system);  // as every other test of this store expects
    // Compared with the system's own preference, so the check holds on dark and light desktops
    // alike.
    EXPECT_EQ(themeInForce().scheme.isDark(), systemPrefersDark());
}
