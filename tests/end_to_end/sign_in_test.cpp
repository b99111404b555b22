// The program as a user meets it: the host's window, the application loaded from its data folder and
// the native plug-ins, against a fake backend, driven through the sign-in page by keyboard and mouse.
#include "app_library.h"
#include "core/router/router_provider.h"
#include "framework/routing/app_router.h"
#include "framework/state/root_container.h"
#include "main_window.h"
#include "native_plugins.h"
#include "placement_store.h"
#include "plugins/file_secure_storage.h"
#include "support/fake_backend.h"
#include "support/json_assertions.h"
#include "support/view_helpers.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

using namespace tarvo;

namespace {

const QString tokenKey = u"tarvo_laravel_api_token"_s;

void showWindow(void* window) { static_cast<host::MainWindow*>(window)->showAtSavedPlacement(); }

QString currentLocation() { return rootContainer().read(routerProvider)->currentLocation(); }

QByteArray storedToken(const QString& storeDir) {
    QFile file(host::FileSecureStorage::fileFor(storeDir, tokenKey));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// One process holds one application, so the refused password and the sign-in that follows it are one
// visit, as when a user mistypes and tries again.
TEST(SignInEndToEnd, ARefusedPasswordStoresNothingAndTheNextSignInReachesTheRolesHome) {
    FakeBackend backend;
    backend.on("GET", "/api/v1/public/companies/lookup")
        .reply(200, R"({"data":{"id":"c1","name":"Acme Express","code":"AC12"}})");
    backend.on("POST", "/api/v1/auth/login")
        .reply(422, R"({"message":"These credentials do not match our records."})")
        .reply(200, R"({"token":"t-1","user":{"id":"u1","email":"nour@acme.io"}})");
    backend.on("GET", "/api/v1/me")
        .reply(200, R"({"id":"u1","email":"nour@acme.io","profile":{"role":"merchant","is_active":true}})");

    // Folders of its own for everything the program keeps, and no stored token.
    QTemporaryDir home;
    QTemporaryDir store;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(u"config"_s).toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath(u"data"_s).toUtf8());
    qputenv("XDG_CACHE_HOME", home.filePath(u"cache"_s).toUtf8());
    qputenv("TARVO_LARAVEL_BASE_URL", backend.baseUrl().toUtf8());
    qputenv("TARVO_TEST_SECURE_STORE_DIR", store.path().toUtf8());

    host::MainWindow window(host::makePlatformPlacementStore());
    host::AppLibrary app;
    ASSERT_TRUE(app.load(QFileInfo(QString::fromUtf8(TARVO_HOST_BINARY)).dir().filePath(u"data/app"_s)))
        << app.errorString().toStdString();
    host::registerNativePlugins(*app.registrar(), {});
    QWidget* root = app.createRootView({}, &showWindow, &window);
    ASSERT_NE(root, nullptr);
    window.attachContent(root);
    ASSERT_TRUE(waitUntil([&] { return window.isVisible() && currentLocation() == u"/"_s; }));

    // The visitor lands on the front page and goes on to sign in.
    // The landing page lays itself out again for the window's width: take the button it shows.
    QWidget* signIn = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        for (QWidget* button : window.findChildren<QWidget*>(u"landing-bar-sign-in"_s))
            if (button->isVisible()) signIn = button;
        return signIn != nullptr;
    }));
    click(signIn);
    ASSERT_TRUE(waitUntil([&] { return currentLocation() == u"/login"_s; })) << currentLocation().toStdString();
    ASSERT_TRUE(waitUntil([&] { return window.findChild<QLineEdit*>(u"login-company-code"_s) != nullptr; }));

    auto* code = findByKey<QLineEdit>(&window, u"login-company-code"_s);
    typeText(code, u"ac١٢"_s);
    EXPECT_EQ(code->text(), u"AC12"_s) << "letters upper-cased and digits made ASCII as typed";
    typeText(findByKey<QLineEdit>(&window, u"login-identifier"_s), u"nour@acme.io"_s);
    auto* password = findByKey<QLineEdit>(&window, u"login-password"_s);
    typeText(password, u"wrong-one"_s);
    click(&window, u"login-submit"_s);

    auto* error = findByKey<QLabel>(&window, u"login-error"_s);
    ASSERT_TRUE(waitUntil([&] { return !error->isHidden(); })) << "the refusal is shown";
    EXPECT_EQ(error->text(), u"These credentials do not match our records."_s);
    EXPECT_TRUE(storedToken(store.path()).isEmpty()) << "a refused sign-in stores no token";
    EXPECT_TRUE(backend.requestsTo("GET", u"/api/v1/me"_s).isEmpty());
    EXPECT_EQ(currentLocation(), u"/login"_s);

    typeText(password, u"right-one"_s, Typing::replace);
    click(&window, u"login-submit"_s);
    ASSERT_TRUE(waitUntil([&] { return currentLocation() == u"/merchant-portal"_s; }))
        << currentLocation().toStdString();

    const auto lookups = backend.requestsTo("GET", u"/api/v1/public/companies/lookup"_s);
    ASSERT_FALSE(lookups.isEmpty());
    EXPECT_EQ(lookups.first().queryValue(u"code"_s), u"AC12"_s);
    const auto logins = backend.requestsTo("POST", u"/api/v1/auth/login"_s);
    ASSERT_EQ(logins.size(), 2);
    EXPECT_THAT(jsonOf(logins[0].body),
                JsonIs(R"({"email":"nour@acme.io","password":"wrong-one","company_code":"AC12"})"));
    EXPECT_THAT(jsonOf(logins[1].body),
                JsonIs(R"({"email":"nour@acme.io","password":"right-one","company_code":"AC12"})"));
    const auto profiles = backend.requestsTo("GET", u"/api/v1/me"_s);
    ASSERT_FALSE(profiles.isEmpty());
    EXPECT_EQ(profiles.first().headers.value("Authorization"), "Bearer t-1");
    EXPECT_EQ(storedToken(store.path()), "t-1") << "the token is kept in the secure store";

    window.close();
}
