/*
 * Checks the sign-up form at two levels. The first test calls the field rules directly: it changes
 * one valid set of values per case and needs neither a window nor a backend. The second builds the
 * whole screen inside a root scope, types into its keyed fields and reads back the request that
 * reached the fake backend. There the order counts: both presses happen while the reply is held,
 * then the test waits for the request, opens the gate and waits for loading to end before it
 * counts.
 */
#include "core/providers/mobile_tenant_controller.h"
#include "core/services/preference_store.h"
#include "features/auth/presentation/screens/register_form_rules.h"
#include "features/auth/presentation/screens/register_screen.h"
#include "framework/state/root_container.h"
#include "support/json_assertions.h"
#include "support/reply_gate.h"
#include "support/view_helpers.h"

#include "support/auth_fixture.h"

#include "support/qt_printers.h"

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <chrono>

using namespace tarvo;
using namespace std::chrono_literals;

TEST(RegisterFormRules, EachFieldRefusesWhatTheFormCannotSend) {
    // The values sit at the limits: two characters of code, eight of password, and no e-mail at
    // all. Each case changes its own copy, so nothing carries over to the next one.
    const RegisterFormValues valid{u"ac"_s,   u"merchant"_s, u"Nour"_s,       u"01012345678"_s,
                                   QString(), u"12345678"_s, u"Nour's shop"_s};
    struct Case {
        const char* name;
        std::function<void(RegisterFormValues&)> change;
        QString RegisterFormErrors::*field;  // nullptr: every field valid
        const char* message;
    };
    const Case cases[] = {
        {"valid as it is", [](RegisterFormValues&) {}, nullptr, ""},
        {"a one-character code", [](RegisterFormValues& v) { v.companyCode = u" a "_s; },
         &RegisterFormErrors::companyCode, "Company code is required"},
        {"no name", [](RegisterFormValues& v) { v.fullName = u"  "_s; }, &RegisterFormErrors::fullName,
         "This field is required"},
        {"no phone", [](RegisterFormValues& v) { v.phone = QString(); }, &RegisterFormErrors::phone,
         "This field is required"},
        {"a short phone", [](RegisterFormValues& v) { v.phone = u"123456"_s; }, &RegisterFormErrors::phone,
         "Enter a valid phone number (7–15 digits)"},
        {"an e-mail without a dot after the at sign", [](RegisterFormValues& v) { v.email = u"a@b"_s; },
         &RegisterFormErrors::email, "Enter a valid email, e.g. name@example.com, or leave it empty"},
        {"an e-mail with a blank", [](RegisterFormValues& v) { v.email = u"a b@c.io"_s; }, &RegisterFormErrors::email,
         "Enter a valid email, e.g. name@example.com, or leave it empty"},
        {"a well-formed e-mail", [](RegisterFormValues& v) { v.email = u" a@b.io "_s; }, nullptr, ""},
        {"seven characters", [](RegisterFormValues& v) { v.password = u"1234567"_s; }, &RegisterFormErrors::password,
         "The password needs at least 8 characters"},
        {"eight blanks", [](RegisterFormValues& v) { v.password = u"        "_s; }, nullptr, ""},
        {"a merchant without a store", [](RegisterFormValues& v) { v.storeName = u" "_s; },
         &RegisterFormErrors::storeName, "Store / Brand Name is required"},
        {"a courier needs no store",
         [](RegisterFormValues& v) {
             v.role = u"courier"_s;
             v.storeName.clear();
         },
         nullptr, ""},
    };
    // The expected messages are the English ones, so the locale has to be set before the rules
    // run.
    AppLocaleRegistry::update(u"en"_s);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RegisterFormValues values = valid;
        c.change(values);
        const RegisterFormErrors errors = registerFormErrors(values);
        EXPECT_EQ(errors.any(), c.field != nullptr);
        if (c.field) {
            EXPECT_EQ(errors.*(c.field), QString::fromUtf8(c.message));
        }
    }
    // The registry outlives this test, so it is left on Arabic for whatever runs next in the same
    // process.
    AppLocaleRegistry::update(u"ar"_s);
}

namespace {

class RegisterScreenTest : public AuthTest {
protected:
    // Members are built from top to bottom and destroyed in reverse. The directory has to exist
    // before the store gets a path in it, and the scope, whose override uses the store, has to go
    // before both.
    QTemporaryDir dir;
    PreferenceStore preferenceStore{dir.filePath(u"preferences.sqlite"_s)};
    ProviderScope scope{{
        authRepositoryProvider.overrideWithValue(std::make_shared<AuthRepository>()),
        mobileTenantSelectionProvider.overrideWith([this] {
            return std::make_unique<MobileTenantController>(preferenceStore, 8s,
                                                            [] { return QDateTime::currentDateTime(); });
        }),
    }};
};

}  // namespace

TEST_F(RegisterScreenTest, TwoQuickPressesStartOneSignUpForACourierWithoutAStore) {
    ReplyGate gate;
    backend.on("GET", "/api/v1/public/companies/lookup").reply(200, R"({"data":{"id":"c1","code":"ACME"}})");
    // The held reply keeps the first sign-up unanswered while the second press arrives.
    backend.on("POST", "/api/v1/auth/register").reply(FakeReply(200, R"({"user":{"id":"u9"}})").heldBy(gate));
    RegisterScreen screen;
    typeText(findByKey<QLineEdit>(&screen, u"register-company-code"_s), u"acme"_s);
    // Entry 1 is the role that goes out as "courier". Choosing it hides the store field, and the
    // body below has no store key.
    findByKey<QComboBox>(&screen, u"register-role"_s)->setCurrentIndex(1);
    EXPECT_FALSE(findByKey(&screen, u"register-store-name"_s)->isVisibleTo(&screen));
    typeText(findByKey<QLineEdit>(&screen, u"register-full-name"_s), u" Nour "_s);
    typeText(findByKey<QLineEdit>(&screen, u"register-phone"_s), u"01012345678"_s);
    typeText(findByKey<QLineEdit>(&screen, u"register-password"_s), u"secret-pw"_s);

    auto* create = findByKey(&screen, u"register-submit"_s);
    click(create);
    click(create);
    // The request must have arrived before the gate opens. Waiting only for loading to end could
    // succeed at once if the sign-up had not begun to load.
    ASSERT_TRUE(waitUntil([&] { return !backend.requestsTo("POST", u"/api/v1/auth/register"_s).isEmpty(); }));
    gate.release();
    ASSERT_TRUE(waitUntil([&] { return !scope.container().read(authControllerProvider).isLoading(); }));

    const auto registrations = backend.requestsTo("POST", u"/api/v1/auth/register"_s);
    ASSERT_EQ(registrations.size(), 1);
    // What is sent differs from what was typed: " Nour " goes out trimmed and "acme" as "ACME".
    // The empty e-mail is left out instead of being sent as an empty string.
    EXPECT_THAT(
        jsonOf(registrations.first().body),
        JsonIs(
            R"({"name":"Nour","password":"secret-pw","password_confirmation":"secret-pw","role":"courier","phone":"01012345678","company_code":"ACME"})"));
    // Created without a token: nobody is signed in and the form stays as it was.
    EXPECT_FALSE(scope.container().read(authControllerProvider).hasError());
    EXPECT_EQ(waitForTask(store->readToken()), std::nullopt);
    // Trimming applies to the request only; the field keeps its blanks.
    EXPECT_EQ(findByKey<QLineEdit>(&screen, u"register-full-name"_s)->text(), u" Nour "_s);
}
