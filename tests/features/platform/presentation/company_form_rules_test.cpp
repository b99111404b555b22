/*
 * Checks the plain functions behind the company form, without any widget: deriving codes and
 * subdomains, drawing the random suffix, reading colours, validating fields and building the host.
 * Each validator takes the raw text and returns an error message, or an empty string when the
 * value passes. Messages follow the current language, so tests that compare them set it first. The
 * suffix source is shared state that a test must restore after replacing it.
 */
#include "features/platform/presentation/companies/company_form_rules.h"

#include "core/localization/app_locale_registry.h"
#include "support/scoped_language.h"

#include <QtCore/QRegularExpression>
#include <gtest/gtest.h>

using namespace tarvo;

TEST(CompanyFormRules, TheCodeComesFromTheNameAndTheSuffix) {
    const struct Case {
        const char* name;
        const char* code;
    } cases[] = {
        {"Fast Zazudiz", "FASTZA-AB12"},  // the stem is the first six letters the name keeps
        {"شركة النيل", "CO-AB12"},
        {"", "CO-AB12"},
        {"x", "CO-AB12"},
        {"A1", "A1-AB12"},
        {"nile-express 24", "NILEEX-AB12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(companyCodeFromName(QString::fromUtf8(c.name), u"AB12"_s), QString::fromUtf8(c.code));
    }
    // A subdomain cannot hold an underscore, so it turns into a hyphen.
    EXPECT_EQ(subdomainFromCode(u"NILE_EX-AB12"_s), u"nile-ex-ab12"_s);
}

TEST(CompanyFormRules, TheSuffixIsFourCharactersOfTheAlphabetDrawnAfresh) {
    static const QRegularExpression suffix(u"^[A-Z0-9]{4}$"_s);
    QSet<QString> seen;
    for (int i = 0; i < 20; ++i) {
        const QString drawn = randomCompanyCodeSuffix();
        EXPECT_TRUE(suffix.match(drawn).hasMatch()) << drawn.toStdString();
        seen.insert(drawn);
    }
    // Leaves room for a few chance repeats: 20 draws must give at least 16 different values. A
    // suffix drawn once and reused would give only one.
    EXPECT_GT(seen.size(), 15);
    setCompanyCodeSuffixSourceForTests([] { return u"TEST"_s; });
    EXPECT_EQ(drawCompanyCodeSuffix(), u"TEST"_s);
    // An empty function brings the random source back. Left out, every later draw in this process
    // would still return TEST.
    setCompanyCodeSuffixSourceForTests({});
    EXPECT_NE(drawCompanyCodeSuffix(), u"TEST"_s);
}

TEST(CompanyFormRules, ColoursParseFromSixHexDigits) {
    // The result is opaque ARGB: the digits 0F5E9C get FF in front. The hash is optional and outer
    // spaces are ignored, but there must be exactly six hex digits.
    EXPECT_EQ(tryParseHexColor(u" #0f5e9c "_s), 0xFF0F5E9Cu);
    EXPECT_EQ(tryParseHexColor(u"0F5E9C"_s), 0xFF0F5E9Cu);
    EXPECT_EQ(tryParseHexColor(u"#12345"_s), std::nullopt);
    EXPECT_EQ(tryParseHexColor(u"#GG0000"_s), std::nullopt);
    // What the field displays is always a full colour: a missing or unreadable value gives the
    // default instead of an empty field.
    EXPECT_EQ(colorFieldText(std::nullopt), u"#0F5E9C"_s);
    EXPECT_EQ(colorFieldText(u"bad"_s), u"#0F5E9C"_s);
    EXPECT_EQ(colorFieldText(u"1a2b3c"_s), u"#1A2B3C"_s);
    EXPECT_EQ(colorFieldText(u"#1a2b3c"_s), u"#1A2B3C"_s);
    EXPECT_EQ(completedColorText(u"1a2b3c"_s), u"#1A2B3C"_s);
    // nullopt means that there is nothing to complete, so text that already has its hash is left
    // as typed.
    EXPECT_EQ(completedColorText(u"#1a2b3c"_s), std::nullopt);
    EXPECT_EQ(normalizedColor(u" 1a2b3c "_s), u"#1A2B3C"_s);
}

TEST(CompanyFormRules, EachFieldsCheck) {
    ScopedLanguage english(u"en"_s);
    const struct Case {
        const char* name;
        QString (*check)(const QString&);
        const char* value;
        // Some rows mark where the rules differ. An empty custom domain or phone passes because
        // both are optional, but an empty subdomain does not. Subdomains are compared without
        // regard to case or outer spaces, so "NEXUS" is caught as reserved. Passwords are measured
        // untrimmed, so eight spaces pass while "1234567" is one character short.
        const char* error;  // empty when the value passes
    } cases[] = {
        {"required, three spaces", requiredFieldCheck, "   ", "This field is required"},
        {"required, a name", requiredFieldCheck, "Nile", ""},
        {"code", companyCodeCheck, "co-ab12", ""},
        {"code with an underscore", companyCodeCheck, "NILE_EX", ""},
        {"code starting with a hyphen", companyCodeCheck, "-NILE", "Use Latin letters, numbers, hyphens, or underscores only"},
        {"code of one character", companyCodeCheck, "A", "Use Latin letters, numbers, hyphens, or underscores only"},
        {"code in Arabic", companyCodeCheck, "نيل", "Use Latin letters, numbers, hyphens, or underscores only"},
        {"subdomain", subdomainCheck, " Nile-Express ", ""},
        {"reserved admin", subdomainCheck, "admin", "Subdomain is invalid or reserved"},
        {"reserved docs", subdomainCheck, "docs", "Subdomain is invalid or reserved"},
        {"reserved nexus", subdomainCheck, "NEXUS", "Subdomain is invalid or reserved"},
        {"subdomain starting with a hyphen", subdomainCheck, "-nile", "Subdomain is invalid or reserved"},
        {"empty subdomain", subdomainCheck, "", "Subdomain is invalid or reserved"},
        {"custom domain", customDomainCheck, "portal.company.com", ""},
        {"custom domain with a scheme", customDomainCheck, "https://portal.company.com",
         "Enter a valid domain without https://"},
        {"one label", customDomainCheck, "portal", "Enter a valid domain without https://"},
        {"no custom domain", customDomainCheck, "", ""},
        {"colour", brandColorCheck, "#1A2B3C", ""},
        {"colour of five digits", brandColorCheck, "#12345", "Format must be #RRGGBB"},
        {"no phone", supportPhoneCheck, "", ""},
        {"phone", supportPhoneCheck, "+966500000000", ""},
        {"short phone", supportPhoneCheck, "12345", "Invalid international phone (7–15 digits)"},
        {"e-mail", adminEmailCheck, " a@b.co ", ""},
        {"no at sign", adminEmailCheck, "admin.nile.com", "Invalid email address"},
        {"seven characters", adminPasswordCheck, "1234567", "Password must be at least 8 characters"},
        {"eight spaces", adminPasswordCheck, "        ", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.check(QString::fromUtf8(c.value)), QString::fromUtf8(c.error));
    }
    // The same function now answers in Arabic, so the text is looked up at each call and not
    // stored once.
    ScopedLanguage arabic(u"ar"_s);
    EXPECT_EQ(requiredFieldCheck(u"   "_s), u"هذا الحقل مطلوب"_s);
}

TEST(CompanyFormRules, TheCompanyHostUsesTheTenantBaseDomain) {
    // An empty slug gives the placeholder label "company". Only the first label is checked, which
    // keeps the test independent of the configured base domain.
    EXPECT_TRUE(companyHost(QString()).startsWith(u"company."_s));
    EXPECT_TRUE(companyHost(u" Nile "_s).startsWith(u"nile."_s));
}
