/*
 * Runs a table of texts through the phone, e-mail, colour and link checks of the site form and
 * compares the message each one returns. Blanks around a text do not count against it.
 */
#include "features/company_site/presentation/widgets/site_field_checks.h"
#include "support/scoped_language.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tarvo;

TEST(SiteFieldChecks, AcceptBlankTextsAndTestTheTrimmedOnes) {
    struct Case {
        const char* name;
        std::function<QString(const QString&)> check;
        QString text;
        const char* message;  // empty: accepted
    };
    // The phone rows sit on the limits: " 123456 " has six digits once trimmed and passes, while
    // five fail. The row of 33 ones holds nothing but digits, so only its length can be the reason
    // it is refused.
    const Case cases[] = {
        {"blank phone", sitePhoneCheck, u"   "_s, ""},
        {"phone of six digits", sitePhoneCheck, u" 123456 "_s, ""},
        {"phone with plus, brackets and dashes", sitePhoneCheck, u"+20 (100) 555-01"_s, ""},
        {"phone of five digits", sitePhoneCheck, u"12345"_s, "Invalid number"},
        {"phone with a letter", sitePhoneCheck, u"0100x55501"_s, "Invalid number"},
        {"phone of 33 characters", sitePhoneCheck, QString(33, u'1'), "Invalid number"},
        {"e-mail", siteEmailCheck, u" a@b.co "_s, ""},
        {"e-mail without a dot after @", siteEmailCheck, u"a@b"_s, "Invalid email"},
        {"e-mail with a space", siteEmailCheck, u"a b@c.d"_s, "Invalid email"},
        {"colour in lower case", siteColourCheck, u"#0f5e9c"_s, ""},
        {"colour of three digits", siteColourCheck, u"#abc"_s, "Use the #1A2B3C format"},
        {"colour without #", siteColourCheck, u"0F5E9C"_s, "Use the #1A2B3C format"},
        {"https link", siteHttpsLinkCheck, u"https://facebook.com/fast"_s, ""},
        {"http link", siteHttpsLinkCheck, u"http://fast.example"_s, "Enter a full link starting with https://"},
        {"host without a dot", siteHttpsLinkCheck, u"https://localhost/x"_s, "Enter a full link starting with https://"},
        {"no scheme", siteHttpsLinkCheck, u"fast.example"_s, "Enter a full link starting with https://"},
    };
    // Has to be in place before the checks run, because they return their messages in the current
    // language and the table holds the English ones.
    ScopedLanguage english{u"en"_s};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.check(c.text), QString::fromUtf8(c.message));
    }
}
