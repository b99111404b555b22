/*
 * Tests the sign-in page from its field rules to the requests it sends and its layout. A submit
 * checks the fields, looks the company code up, posts the login and then reads /api/v1/me; when
 * one step fails, the later ones must not be sent. The tests script the replies, type with
 * fillIn(), click, and wait on the recorded requests or on authState(). LoginScreenTest supplies
 * the scope whose providers the page and the checks share, so a test can read the state the page
 * has changed.
 */
#include "core/providers/brand_providers.h"
#include "core/providers/mobile_tenant_controller.h"
#include "core/services/preference_store.h"
#include "features/auth/presentation/screens/login_field_rules.h"
#include "features/auth/presentation/screens/login_screen.h"
#include "framework/state/root_container.h"
#include "core/widgets/buttons/app_button.h"
#include "support/json_assertions.h"
#include "support/reply_gate.h"
#include "support/view_helpers.h"

#include "support/auth_fixture.h"

#include "support/qt_printers.h"

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <chrono>

using namespace tarvo;
using namespace std::chrono_literals;

namespace {

// The sign-in page in a root scope of its own: the test's backend, and a device store of its own for
// the remembered company.
class LoginScreenTest : public AuthTest {
protected:
    // The order of these members matters: preferenceStore has its file in dir, and the controller
    // made by scope uses preferenceStore. Each is built after what it depends on and destroyed
    // before it.
    QTemporaryDir dir;
    PreferenceStore preferenceStore{dir.filePath(u"preferences.sqlite"_s)};
    ProviderScope scope{{
        authRepositoryProvider.overrideWithValue(std::make_shared<AuthRepository>()),
        mobileTenantSelectionProvider.overrideWith([this] {
            return std::make_unique<MobileTenantController>(preferenceStore, 8s,
                                                            [] { return QDateTime::currentDateTime(); });
        }),
    }};

    // Types without submitting. Typing a code can set off a look-up by itself, so a test that
    // counts requests has to allow for that one.
    void fillIn(LoginScreen& screen, const QString& code, const QString& identifier, const QString& password) {
        typeText(findByKey<QLineEdit>(&screen, u"login-company-code"_s), code);
        typeText(findByKey<QLineEdit>(&screen, u"login-identifier"_s), identifier);
        typeText(findByKey<QLineEdit>(&screen, u"login-password"_s), password);
    }
    // Asks the container again at each call, so a waitUntil condition sees the current state.
    const AuthControllerState& authState() { return scope.container().read(authControllerProvider); }
};

}  // namespace

TEST(LoginFieldRules, TheIdentifierIsAMobileNumberOrAnythingWithAnAtSign) {
    struct Case {
        const char* identifier;
        bool valid;
    };
    // An at sign is enough, even alone between blanks. Without one, seven digits are the least:
    // 1234567 passes and 123456 does not. Arabic-Indic digits count as digits, and a plus is
    // accepted once, at the very front, so +20+1012345 and 20+1234567 both fail.
    const Case cases[] = {
        {"a@", true},           {"  @  ", true},       {"1234567", true},
        {"123456", false},      {"٠١٠١٢٣٤٥٦٧٨", true}, {"+201012345678", true},
        {"+20+1012345", false}, {"20+1234567", false}, {"nour", false},
    };
    AppLocaleRegistry::update(u"en"_s);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.identifier);
        const std::optional<QString> error = loginIdentifierError(QString::fromUtf8(c.identifier));
        EXPECT_EQ(!error.has_value(), c.valid);
        if (error) {
            EXPECT_EQ(*error, u"Enter a valid mobile number, e.g. 01012345678, or your email"_s);
        }
    }
    // Blanks alone count as nothing entered and get a text of their own, not the one for a
    // malformed number.
    EXPECT_EQ(loginIdentifierError(u"   "_s), std::optional(u"Enter your mobile number or email"_s));
    EXPECT_EQ(loginPasswordError(QString()), std::optional(u"Password is required"_s));
    EXPECT_EQ(loginPasswordError(u"   "_s), std::nullopt) << "blanks count as a password";
    AppLocaleRegistry::update(u"ar"_s);
    EXPECT_EQ(loginPasswordError(QString()), std::optional(u"كلمة المرور مطلوب"_s));
}

TEST_F(LoginScreenTest, ATypedCodeIsConfirmedAndRememberedBeforeTheSignIn) {
    backend.on("GET", "/api/v1/public/companies/lookup")
        .reply(200, R"({"data":{"id":"c1","name":"Acme","code":"AC12"}})");
    backend.on("POST", "/api/v1/auth/login").reply(200, R"({"token":"t1","user":{"id":"u1","email":"a@x.io"}})");
    backend.on("GET", "/api/v1/me").reply(200, R"({"id":"u1","profile":{"role":"admin","is_active":true}})");
    LoginScreen screen;
    // The code is typed in lower case with Arabic-Indic digits, and the field itself turns it into
    // AC12 before anything is submitted.
    fillIn(screen, u"ac١٢"_s, u" a@x.io "_s, u" pw "_s);
    EXPECT_EQ(findByKey<QLineEdit>(&screen, u"login-company-code"_s)->text(), u"AC12"_s);

    click(findByKey(&screen, u"login-submit"_s));
    // Loading may also be false before the sign-in has begun, so the test first waits for the
    // flow's last request and only then for loading to end.
    ASSERT_TRUE(waitUntil([&] { return !backend.requestsTo("GET", u"/api/v1/me"_s).isEmpty(); }));
    ASSERT_TRUE(waitUntil([&] { return !authState().isLoading(); }));

    EXPECT_FALSE(authState().hasError());
    const auto logins = backend.requestsTo("POST", u"/api/v1/auth/login"_s);
    ASSERT_EQ(logins.size(), 1);
    // The blanks around the e-mail are dropped, but those around the password are part of it and
    // are sent.
    EXPECT_THAT(jsonOf(logins.first().body), JsonIs(R"({"email":"a@x.io","password":" pw ","company_code":"AC12"})"));
    EXPECT_EQ(waitForTask(store->readToken()), std::optional(u"t1"_s));
    // Read from the scope the page runs in, so this is the company the sign-in has stored as the
    // selection.
    const auto remembered = scope.container().read(mobileTenantSelectionProvider);
    ASSERT_TRUE(remembered);
    EXPECT_EQ(remembered->brand.code, u"AC12"_s);
}

TEST_F(LoginScreenTest, WhileTheCodeIsLookedUpTheSignInIsBusyAndASecondPressStartsNothing) {
    ReplyGate lookup;
    const char* company = R"({"data":{"id":"c1","name":"Acme","code":"ACME"}})";
    // The code preview looks the typed code up on its own first; the sign-in's look-up is the one held.
    backend.on("GET", "/api/v1/public/companies/lookup").reply(200, company).reply(FakeReply(200, company).heldBy(lookup));
    backend.on("POST", "/api/v1/auth/login").reply(200, R"({"token":"t1","user":{"id":"u1","email":"a@x.io"}})");
    backend.on("GET", "/api/v1/me").reply(200, R"({"id":"u1","profile":{"role":"admin","is_active":true}})");
    LoginScreen screen;
    fillIn(screen, u"acme"_s, u"a@x.io"_s, u"pw"_s);
    // Counts both kinds of look-up: 1 after typing, 2 after the first press, and still 2 at the
    // end if the second press started nothing.
    const auto lookups = [&] { return backend.requestsTo("GET", u"/api/v1/public/companies/lookup"_s).size(); };
    // The replies are handed out in order, so the preview's look-up has to arrive before the
    // click. Otherwise the sign-in's could take the reply that is not held.
    ASSERT_TRUE(waitUntil([&] { return lookups() == 1; }));
    auto* submit = findByKey<AppButton>(&screen, u"login-submit"_s);
    click(submit);
    // From here the gate keeps the sign-in waiting, so the busy state can be checked without a
    // race.
    ASSERT_TRUE(waitUntil([&] { return lookups() == 2; }));
    EXPECT_TRUE(submit->isLoading());
    EXPECT_FALSE(findByKey(&screen, u"login-recover-account"_s)->isEnabled());
    click(submit);
    // Enter in the password field is the other way to submit. Calling the signal emits it
    // directly, without a key event.
    findByKey<QLineEdit>(&screen, u"login-password"_s)->returnPressed();

    lookup.release();
    ASSERT_TRUE(waitUntil([&] { return !backend.requestsTo("GET", u"/api/v1/me"_s).isEmpty(); }));
    ASSERT_TRUE(waitUntil([&] { return !authState().isLoading(); }));
    EXPECT_EQ(lookups(), 2);
    // With three attempts made, a single login shows that the two made while busy were dropped and
    // not queued for later.
    EXPECT_EQ(backend.requestsTo("POST", u"/api/v1/auth/login"_s).size(), 1);
    EXPECT_FALSE(submit->isLoading());
}

TEST_F(LoginScreenTest, ARefusedPasswordShowsTheBackendsMessageAndStoresNothing) {
    AppLocaleRegistry::update(u"en"_s);
    backend.on("GET", "/api/v1/public/companies/lookup")
        .reply(200, R"({"data":{"id":"c1","name":"Acme","code":"ACME"}})");
    backend.on("POST", "/api/v1/auth/login").reply(422, R"({"message":"These credentials do not match our records."})");
    LoginScreen screen;
    fillIn(screen, u"acme"_s, u"01012345678"_s, u"wrong"_s);

    click(findByKey(&screen, u"login-submit"_s));
    ASSERT_TRUE(waitUntil([&] { return authState().hasError(); }));
    const auto* error = findByKey<QLabel>(&screen, u"login-error"_s);
    // The screen is never shown in this test, so isVisible() would be false for any label in it;
    // isHidden() tells whether the label itself was hidden.
    EXPECT_FALSE(error->isHidden());
    EXPECT_EQ(error->text(), u"These credentials do not match our records."_s);
    // A refused login must leave no token behind, and the profile is not asked for either.
    EXPECT_EQ(waitForTask(store->readToken()), std::nullopt);
    EXPECT_TRUE(backend.requestsTo("GET", u"/api/v1/me"_s).isEmpty());
}

TEST_F(LoginScreenTest, InvalidFieldsSendNothingAndAnUnknownCodeStopsBeforeTheSignIn) {
    AppLocaleRegistry::update(u"en"_s);
    // An unknown code is answered here with a 200 whose data is null, not with an error status.
    backend.on("GET", "/api/v1/public/companies/lookup").reply(200, R"({"data":null})");
    LoginScreen screen;
    click(findByKey(&screen, u"login-submit"_s));
    // Lets work queued by the click run before the request list is checked for being empty.
    QCoreApplication::processEvents();
    EXPECT_EQ(findByKey<QLabel>(&screen, u"login-identifier-error"_s)->text(), u"Enter your mobile number or email"_s);
    EXPECT_EQ(findByKey<QLabel>(&screen, u"login-password-error"_s)->text(), u"Password is required"_s);
    EXPECT_TRUE(backend.requests().isEmpty());

    fillIn(screen, u"nope"_s, u"a@x.io"_s, u"pw"_s);
    click(findByKey(&screen, u"login-submit"_s));
    ASSERT_TRUE(waitUntil([&] { return !backend.requests().isEmpty(); }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(backend.requestsTo("POST", u"/api/v1/auth/login"_s).isEmpty());
    // The code was never confirmed, so no company may be remembered.
    EXPECT_FALSE(scope.container().read(mobileTenantSelectionProvider).has_value());
}

TEST_F(LoginScreenTest, TheBrandPanelStandsBesideTheFormOnlyFromNineHundredUnits) {
    LoginScreen screen;
    // 899 comes between two wide sizes, so the panel has to go away and also come back. 900 is the
    // first width that has it.
    for (const int width : {1000, 899, 900}) {
        SCOPED_TRACE(width);
        screen.resize(width, 700);
        screen.show();
        QCoreApplication::processEvents();
        // Panel and strip take turns: 899 shows the strip alone, 900 the panel alone.
        EXPECT_EQ(findByKey(&screen, u"login-brand-panel"_s)->isHidden(), width < 900);
        EXPECT_EQ(findByKey(&screen, u"login-brand-strip"_s)->isHidden(), width >= 900);
    }
}
