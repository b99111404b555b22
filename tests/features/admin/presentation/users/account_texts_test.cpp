/*
 * Checks the texts and input rules for creating accounts: email and password checks, suggested
 * passwords, the message handed to a new user, the WhatsApp link and the tab titles. The wording
 * depends on one application-wide language, so the fixture sets English before each test and
 * Arabic after it; a test may switch in between. Messages are built from the details in courier(),
 * which other tests copy and change for another role.
 */
#include "core/localization/app_locale_registry.h"
#include "features/admin/presentation/users/account_created_texts.h"
#include "features/admin/presentation/users/account_form_checks.h"
#include "features/admin/presentation/users/user_management_texts.h"

#include <gtest/gtest.h>

#include <QtCore/QUrlQuery>

using namespace tarvo;

namespace {

class AccountTextsTest : public ::testing::Test {
protected:
    void SetUp() override { AppLocaleRegistry::update(u"en"_s); }
    // Runs after a failed test as well, so a language set halfway through a test does not leak
    // into the next one.
    void TearDown() override { AppLocaleRegistry::update(u"ar"_s); }
};

// The password has blanks at both ends, which must survive into the message, while those around
// the company name must go. The email is empty, so the phone is what remains to sign in with.
AccountCreatedDetails courier() {
    return {.displayName = u"Omar"_s,
            .role = u"courier"_s,
            .email = {},
            .phone = u"01001234567"_s,
            .password = u" pa ss "_s,
            .companyName = u" Swift "_s,
            .companyCode = u"SW1"_s};
}

}  // namespace

TEST_F(AccountTextsTest, TheEmailShapeTreatsEveryUnicodeBlankAsABlank) {
    struct Case {
        const char* email;
        bool shape;
    };
    // The shape needs one @ and a dot after it. Letters outside ASCII are allowed, as the Arabic
    // one before the @ shows.
    const Case cases[] = {
        {"a@b.co", true},         {"a@b", false},           {"a@@b.co", false},
        {"a b@c.io", false},      {"a\u00A0b@c.io", false},  // no-break space
        {"a\u2003b@c.io", false},                            // em space
        {"a@b.c\u3000o", false},                             // ideographic space
        {"\u0645@b.co", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.email);
        EXPECT_EQ(hasEmailShape(QString::fromUtf8(c.email)), c.shape);
    }
}

TEST_F(AccountTextsTest, AnEmptyEmailPassesOnlyWhereItIsOptionalAndPasswordsCountAsTyped) {
    EXPECT_TRUE(accountEmailError(u"  "_s, true).isEmpty());
    EXPECT_EQ(accountEmailError(u""_s, false), u"Enter a valid email, e.g. name@company.com"_s);
    // Blanks around an address are ignored, unlike those inside it.
    EXPECT_TRUE(accountEmailError(u" a@b.co "_s, false).isEmpty());
    EXPECT_EQ(accountEmailError(u"a@b"_s, true), u"Enter a valid email, e.g. name@company.com, or leave it empty"_s);
    // Eight blanks pass and seven digits fail: the length is counted as typed, without trimming.
    EXPECT_TRUE(accountPasswordError(u"        "_s).isEmpty());
    EXPECT_FALSE(accountPasswordError(u"1234567"_s).isEmpty());
}

TEST_F(AccountTextsTest, ASuggestedPasswordHasItsShapeAndEveryCharacterIsDrawnUniformly) {
    const QString password = suggestPassword();
    // 6 characters of "Tarvo-", 2 digits, 2 letters, a dash and 4 letters make 15. The digits
    // leave out 0 and 1 and the letters i, l and o, which are easily mistaken for one another.
    ASSERT_EQ(password.size(), 15);
    EXPECT_TRUE(password.startsWith(u"Tarvo-"_s));
    EXPECT_EQ(password[10], u'-');
    EXPECT_TRUE(u"23456789"_s.contains(password[6]) && u"23456789"_s.contains(password[7]));
    for (const QChar c : password.mid(8, 2) + password.mid(11))
        EXPECT_TRUE(u"abcdefghjkmnpqrstuvwxyz"_s.contains(c)) << c.toLatin1();
    // With 8 digits and 23 letters to choose from, there are 8^2 * 23^6, about 9.5 billion,
    // passwords, so two equal ones in a row are not a practical concern.
    EXPECT_NE(suggestPassword(), suggestPassword());

    // A letter draw past the last whole multiple of 23 (4294967284) is drawn again rather than folded
    // onto the first letters, which would make them likelier.
    QList<quint32> draws{0, 1, 4294967295u, 4294967284u, 0, 22, 0, 1, 2, 3};
    const QString fixed = suggestPassword([&draws] { return draws.takeFirst(); });
    EXPECT_EQ(fixed, u"Tarvo-23az-abcd"_s);
    // Nothing left over means that exactly the two large draws were thrown away.
    EXPECT_TRUE(draws.isEmpty());
}

TEST_F(AccountTextsTest, TheCourierMessageUsesThePhoneAndTheAppsPage) {
    // The two blanks after "Password:" are the separator and the password's own first one.
    EXPECT_EQ(accountCreatedMessage(courier(), u"https://site.example"_s),
              u"Hi Omar 👋\nYour courier account at Swift on Tarvo is ready.\n"
              u"Get the \"Tarvo Courier\" app: https://site.example/apps\nSign in: 01001234567\n"
              u"Password:  pa ss \nCompany code: SW1\nYou can change the password from the ⋮ menu in the app."_s);
    EXPECT_TRUE(accountCreatedHint(courier()).startsWith(u"They sign in with this mobile number"_s));
}

TEST_F(AccountTextsTest, OtherRolesSignInOnTheSiteAndBlankCompaniesAddNothing) {
    // The merchant has an email, which replaces the phone as the sign-in name. A blank company
    // drops the "at ..." part, and a missing code drops its whole line.
    AccountCreatedDetails merchant = courier();
    merchant.role = u"merchant"_s;
    merchant.email = u"m@x.io"_s;
    merchant.companyName = u"  "_s;
    merchant.companyCode = std::nullopt;
    EXPECT_EQ(accountCreatedMessage(merchant, u"https://site.example"_s),
              u"Hi Omar 👋\nYour merchant account on Tarvo is ready.\nSign in here: https://site.example/login\n"
              u"Sign in: m@x.io\nPassword:  pa ss \nYou can change the password from your account menu."_s);
    AppLocaleRegistry::update(u"ar"_s);
    // For this role the Arabic sentence speaks of an account without naming the role.
    merchant.role = u"finance"_s;
    EXPECT_TRUE(accountCreatedMessage(merchant, u"https://s"_s).contains(u"اتعملك حساب على ترفو."_s));
}

TEST_F(AccountTextsTest, TheWhatsAppLinkCarriesTheMessageEncodedAndNeedsDigits) {
    // The leading 0 of the local number gives way to Egypt's 20. The & must be encoded, or the
    // message would end there and the rest be read as another parameter.
    const QString link = accountWhatsAppLink(u"01001234567"_s, u"EG"_s, u"a & b\nc"_s);
    EXPECT_TRUE(link.contains(u"201001234567?text=a%20%26%20b%0Ac"_s)) << link.toStdString();
    // Without digits there is no number to link to, so the link is empty.
    EXPECT_TRUE(accountWhatsAppLink(u"no digits"_s, u"EG"_s, u"x"_s).isEmpty());
}

TEST_F(AccountTextsTest, TabTitlesCarryTheirCounts) {
    EXPECT_EQ(staffTabTitle(3), u"Staff & Couriers (3)"_s);
    // A count of 0 is shown too, not left out.
    EXPECT_EQ(merchantsTabTitle(0), u"Merchants (0)"_s);
    AppLocaleRegistry::update(u"ar"_s);
    EXPECT_EQ(staffTabTitle(2), u"الموظفين والمناديب (2)"_s);
    EXPECT_EQ(merchantsTabTitle(1), u"التجار (1)"_s);
}
