/*
 * Tests company sign-up in two layers: the rules for subdomain, currency and error text, called as
 * plain functions, and the registration screen running in a ProviderScope of its own. The two
 * tests that submit the form use submitRegistration(), wait until the code label is filled, and
 * then look at the request that was sent or the links that were opened. The remaining screen tests
 * look at the layout and the back button. Texts depend on an application-wide language, so the
 * rule tests that compare them switch to English first and set Arabic when done.
 */
#include "core/network/laravel/backend_api_exception.h"
#include "core/providers/mobile_tenant_controller.h"
#include "core/services/preference_store.h"
#include "core/widgets/buttons/app_back_button.h"
#include "features/auth/presentation/screens/company_registration_rules.h"
#include "features/auth/presentation/screens/company_registration_screen.h"
#include "framework/state/root_container.h"
#include "support/fake_link_opener.h"
#include "support/json_assertions.h"
#include "support/scoped_fake_platform.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"

#include "support/auth_fixture.h"

#include "support/qt_printers.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

using namespace tarvo;

TEST(CompanyRegistrationRules, TheSubdomainIsBlankOrAShortLowerCaseNameThatIsNotReserved) {
    struct Case {
        QString subdomain;
        const char* message;
    };
    // The cases carry the short tags "reserved" and "shape", which the loop turns into these
    // texts. An empty tag means no error.
    const QString reserved = u"This subdomain is reserved; please choose another name."_s;
    const QString shape = u"Use lowercase English letters, digits, and hyphens only (up to 63 characters)."_s;
    // Blanks around the name and capitals are forgiven before the check: " My-Company " passes and
    // " ADMIN " is still recognised as reserved. A hyphen may stand inside the name but not at
    // either end, and the length limit is inclusive, so 63 letters pass and 64 do not.
    const Case cases[] = {
        {u"   "_s, ""},
        {u" My-Company "_s, ""},
        {u" ADMIN "_s, "reserved"},
        {u"assets"_s, "reserved"},
        {u"-acme"_s, "shape"},
        {u"acme-"_s, "shape"},
        {u"ac_me"_s, "shape"},
        {QString(63, u'a'), ""},
        {QString(64, u'a'), "shape"},
    };
    AppLocaleRegistry::update(u"en"_s);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subdomain.toStdString());
        const QString expected = QString::fromUtf8(c.message) == u"reserved" ? reserved
                                 : QString::fromUtf8(c.message) == u"shape"  ? shape
                                                                             : QString();
        EXPECT_EQ(companySubdomainError(c.subdomain), expected);
    }
    // The language is shared by the whole process and would otherwise stay English for the tests
    // that run after this one.
    AppLocaleRegistry::update(u"ar"_s);
}

TEST(CompanyRegistrationRules, TheCurrencyFollowsTheCountryUntilPickedByHand) {
    CompanyRegion region;
    EXPECT_EQ(region.currencyCode(), u"EGP");
    region.chooseCountry(u"SA"_s);
    EXPECT_EQ(region.currencyCode(), u"SAR");
    // A currency other than the country's own counts as picked by hand, so the move to AE below
    // leaves USD in place.
    region.chooseCurrency(u"USD"_s);
    region.chooseCountry(u"AE"_s);
    EXPECT_EQ(region.currencyCode(), u"USD") << "picked by hand";
    // AED is the currency of AE, the country chosen at this point, so picking it ends the choice
    // by hand and the move to KW brings KWD.
    region.chooseCurrency(u"AED"_s);  // the country's own again
    region.chooseCountry(u"KW"_s);
    EXPECT_EQ(region.currencyCode(), u"KWD");
}

TEST(CompanyRegistrationRules, EachRefusalHasItsMessage) {
    struct Case {
        std::exception_ptr error;
        const char* message;
    };
    // For 409 this gives a BackendApiException whose code is http_409. The other arguments are the
    // same for all statuses, so they cannot be what selects the message.
    const auto status = [](int code) {
        return std::make_exception_ptr(
            BackendApiException(code, u"http_%1"_s.arg(code), u"x"_s, std::nullopt, std::nullopt, false, false));
    };
    // The last error is not a BackendApiException and has no status to go by; its text differs
    // from the one for a 500.
    const Case cases[] = {
        {status(409), "A company or account with this email is already registered."},
        {status(422), "Please review your details; the email or company subdomain may already be taken or reserved."},
        {status(429), "Too many registration attempts. Please wait a moment and try again."},
        {status(403), "Company registration is currently unavailable."},
        {status(500), "An error occurred during company registration. Please try again."},
        {std::make_exception_ptr(std::runtime_error("no code")),
         "Unable to complete company registration. Please try again."},
    };
    AppLocaleRegistry::update(u"en"_s);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(companyRegistrationErrorMessage(c.error), QString::fromUtf8(c.message));
    }
    AppLocaleRegistry::update(u"ar"_s);
}

namespace {

// Fills in the form with valid values and submits it.
void submitRegistration(LaravelCompanyRegistrationScreen& screen) {
    // The name and e-mail are typed with stray blanks and the e-mail with capitals, to be tidied
    // before sending. Country, currency and city are left alone, so the request carries the form's
    // defaults for them.
    typeText(findByKey<QLineEdit>(&screen, u"new-company-name"_s), u" Acme "_s);
    typeText(findByKey<QLineEdit>(&screen, u"new-company-owner"_s), u"Nour"_s);
    typeText(findByKey<QLineEdit>(&screen, u"new-company-email"_s), u"  Nour@Acme.IO "_s);
    typeText(findByKey<QLineEdit>(&screen, u"new-company-phone"_s), u"01012345678"_s);
    typeText(findByKey<QLineEdit>(&screen, u"new-company-password"_s), u"secret-pw"_s);
    // The answer comes later, so callers wait for the code label to fill before they check the
    // result.
    click(findByKey(&screen, u"new-company-submit"_s));
}

}  // namespace

TEST_F(AuthTest, ANewCompanyWithoutATokenShowsItsCodeAsAnsweredAndOpensItsPortal) {
    ScopedFakePlatform platform;
    // The scope comes before the screen so that the override is in place when the screen is built,
    // and it is destroyed after the screen.
    ProviderScope scope{{authRepositoryProvider.overrideWithValue(std::make_shared<AuthRepository>())}};
    backend.on("POST", "/api/v1/auth/register-company")
        .reply(201, R"({"company":{"code":"acme7","id":"c7","public_url":"https://acme7.tarvo.app"}})");
    LaravelCompanyRegistrationScreen screen;
    screen.show();
    submitRegistration(screen);
    // The label is there before the answer, with no text, so the wait is for its text and not for
    // the widget.
    ASSERT_TRUE(waitUntil([&] { return !findByKey<QLabel>(&screen, u"new-company-code"_s)->text().isEmpty(); }));

    const auto requests = backend.requestsTo("POST", u"/api/v1/auth/register-company"_s);
    ASSERT_EQ(requests.size(), 1);
    EXPECT_THAT(
        jsonOf(requests.first().body),
        JsonIs(
            R"({"companyName":"Acme","fullName":"Nour","email":"nour@acme.io","phone":"01012345678","password":"secret-pw","passwordConfirmation":"secret-pw","countryCode":"EG","currencyCode":"EGP","city":"القاهرة","device_name":"tarvo-app-signup"})"));
    // The code stays in the lower case of the answer; it is not turned into capitals for display.
    EXPECT_EQ(findByKey<QLabel>(&screen, u"new-company-code"_s)->text(), u"acme7"_s);
    EXPECT_EQ(findByKey<QLabel>(&screen, u"new-company-public-url"_s)->text(), u"https://acme7.tarvo.app"_s);
    EXPECT_TRUE(findByKey<QLineEdit>(&screen, u"new-company-password"_s)->text().isEmpty()) << "not kept";

    click(&screen, u"new-company-open-portal"_s);
    EXPECT_EQ(platform.linkOpener().openedUrls(), QList<QUrl>{QUrl(u"https://acme7.tarvo.app"_s)});
}

TEST_F(AuthTest, APortalAddressThatIsNotAWebAddressIsNeverOpened) {
    ScopedFakePlatform platform;
    ProviderScope scope{{authRepositoryProvider.overrideWithValue(std::make_shared<AuthRepository>())}};
    // This answer keeps companyCode at the top level, where the test above has code inside
    // company. The screen has to find it in either place, or the wait below runs out.
    backend.on("POST", "/api/v1/auth/register-company")
        .reply(201, R"({"companyCode":"AC8","publicUrl":"file:///etc/passwd"})");
    LaravelCompanyRegistrationScreen screen;
    screen.show();
    submitRegistration(screen);
    ASSERT_TRUE(waitUntil([&] { return !findByKey<QLabel>(&screen, u"new-company-code"_s)->text().isEmpty(); }));
    click(&screen, u"new-company-open-portal"_s);
    // The address has the file scheme, so the click must leave the recorded list empty, unlike the
    // https address in the test above.
    EXPECT_TRUE(platform.linkOpener().openedUrls().isEmpty());
}

TEST_F(AuthTest, TheRegistrationPairsStandSideBySideOnlyWhenTheCardIsWideEnough) {
    ProviderScope scope{{authRepositoryProvider.overrideWithValue(std::make_shared<AuthRepository>())}};
    LaravelCompanyRegistrationScreen screen;
    screen.show();
    // Two fields stand side by side when their top edges are at the same height. Both are mapped
    // to the screen because a widget's own y() is relative to its parent, and the two may have
    // different parents.
    const auto besides = [&](const QString& first, const QString& second) {
        const QWidget* a = findByKey(&screen, first);
        const QWidget* b = findByKey(&screen, second);
        return a->mapTo(&screen, QPoint()).y() == b->mapTo(&screen, QPoint()).y();
    };
    // regionBeside is about country and currency, ownerBeside about owner and e-mail.
    struct Case {
        int width;
        bool regionBeside;
        bool ownerBeside;
    };
    // The card's inner width is the window's less the page and card padding, at most the card's 640.
    for (const Case c : {Case{900, true, true}, Case{420, false, false}}) {
        SCOPED_TRACE(c.width);
        screen.resize(c.width, 900);
        // Qt may deliver layout changes as posted events, so these run before the positions are
        // read.
        QCoreApplication::processEvents();
        EXPECT_EQ(besides(u"new-company-country"_s, u"new-company-currency"_s), c.regionBeside);
        EXPECT_EQ(besides(u"new-company-owner"_s, u"new-company-email"_s), c.ownerBeside);
    }
}

// The way back to sign in is the kit's back button: its arrow points back along the reading direction and
// its name follows the language.
TEST_F(AuthTest, TheWayBackToSignInIsTheBackButtonOfTheReadingDirection) {
    ProviderScope scope{{authRepositoryProvider.overrideWithValue(std::make_shared<AuthRepository>())}};
    LaravelCompanyRegistrationScreen screen;
    screen.show();
    // Looked up once, before the loop, so the same button has to follow each change of language
    // without the screen being built again.
    const auto* back = findByKey<AppBackButton>(&screen, u"new-company-back"_s);
    ASSERT_NE(back, nullptr);
    for (const auto& [language, name] : {std::pair{"ar", u"العودة لتسجيل الدخول"_s}, std::pair{"en", u"Back to Sign In"_s}}) {
        ScopedLanguage shown(QString::fromLatin1(language));
        EXPECT_EQ(back->toolTip(), name);
        // The direction is true for ar and false for en. The std::string makes this compare the
        // characters; two const char pointers would compare addresses.
        EXPECT_EQ(back->isRightToLeft(), language == std::string("ar"));
    }
}
