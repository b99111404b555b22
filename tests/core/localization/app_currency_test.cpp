/*
 * Checks the country and currency tables, the resolving of codes, the formatting of amounts and
 * the registries that supply what a caller leaves out. A code or language handed to AppCurrency
 * comes first; without one, AppCurrencyRegistry gives the code and AppLocaleRegistry the language.
 * AppCurrencyBuildContext puts a view's own language in place of the interface's. Tests therefore
 * set the registries first and then look at what the formatting calls make of them.
 */
#include "core/localization/app_currency.h"
#include "core/localization/app_currency_build_context.h"
#include "core/localization/app_currency_registry.h"
#include "core/localization/app_locale_registry.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

// The registry is process-wide: every test starts and ends at Egypt, in Arabic.
class AppCurrencyTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset() {
        // Both codes are given because update leaves an absent one as it was, so a currency set by
        // the previous test would stay.
        AppCurrencyRegistry::update({.countryCode = u"EG"_s, .currencyCode = u"EGP"_s});
        AppLocaleRegistry::update(u"ar"_s);
    }
};

}  // namespace

TEST_F(AppCurrencyTest, TablesKeepTheirOrderAndEveryCountryHasItsCurrency) {
    // Whole lists are compared, so a moved, added or dropped entry fails here, not just a missing
    // one.
    QStringList countryCodes;
    for (const auto& country : supportedCountries()) countryCodes << country.code;
    EXPECT_EQ(countryCodes, QStringList({u"EG"_s, u"SA"_s, u"AE"_s, u"KW"_s, u"QA"_s, u"BH"_s, u"OM"_s, u"JO"_s,
                                         u"TR"_s, u"GB"_s, u"DE"_s, u"US"_s, u"MA"_s, u"IQ"_s}));
    QStringList currencyCodes;
    for (const auto& currency : supportedCurrencies()) currencyCodes << currency.code;
    EXPECT_EQ(currencyCodes, QStringList({u"EGP"_s, u"SAR"_s, u"AED"_s, u"KWD"_s, u"QAR"_s, u"BHD"_s, u"OMR"_s,
                                          u"JOD"_s, u"USD"_s, u"EUR"_s, u"GBP"_s, u"TRY"_s, u"MAD"_s, u"IQD"_s,
                                          u"LYD"_s}));
    // This is checked in one direction: a country must have its currency in the table, but a
    // currency may stand without a country, as LYD does.
    for (const auto& country : supportedCountries()) {
        SCOPED_TRACE(country.code.toStdString());
        // The lookup returns a pointer, and null means that the code is not in the table.
        EXPECT_NE(findSupportedCurrency(country.currencyCode), nullptr);
    }
    for (const auto& currency : supportedCurrencies()) EXPECT_EQ(currency.symbolLatin, currency.code);
}

TEST_F(AppCurrencyTest, ResolvingCleansTheCodeAndFallsBackToEgypt) {
    struct Case {
        std::optional<QString> code;
        const char* country;
        const char* currency;
    };
    // Kuwait is set so that the two fallbacks can be told apart: an unknown code gives Egypt,
    // while an absent one gives the registry's KW and KWD.
    AppCurrencyRegistry::update({.countryCode = u"KW"_s, .currencyCode = u"KWD"_s});
    // One text goes to both resolvers, and each looks in its own table. "sa" is a country but no
    // currency, so the currency falls back to EGP, and "eur" is the reverse. The currency is not
    // derived from the country: "de" resolves to Germany with EGP, not EUR.
    const Case cases[] = {
        {u" eg "_s, "EG", "EGP"},
        {u"sa"_s, "SA", "EGP"},
        {u"sar "_s, "EG", "SAR"},
        {u"XX"_s, "EG", "EGP"},
        {u""_s, "EG", "EGP"},
        {u"   "_s, "EG", "EGP"},
        {u"de"_s, "DE", "EGP"},
        {u"EU"_s, "EG", "EGP"},
        {u"eur"_s, "EG", "EUR"},
        {u" lyd"_s, "EG", "LYD"},
        {u"iqd"_s, "EG", "IQD"},
        {std::nullopt, "KW", "KWD"},  // absent: the registry's codes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code.value_or(u"<none>"_s).toStdString());
        EXPECT_EQ(AppCurrency::resolveCountry(c.code).code, QString::fromLatin1(c.country));
        EXPECT_EQ(AppCurrency::resolveCurrency(c.code).code, QString::fromLatin1(c.currency));
    }
}

TEST_F(AppCurrencyTest, FormatUsesAsciiDigitsGroupsAndTheCurrencysDecimals) {
    struct Case {
        double amount;
        MoneyFormat options;
        QString text;
    };
    // Without fixedDecimals trailing zeros are dropped; with it the amount is padded to the
    // currency's own count, two for EGP, three for KWD and none for IQD. Rounding comes before
    // both: 999.999 in EGP becomes 1,000.00 and shows as "1,000". An unknown code is formatted as
    // EGP, and USD keeps its Latin code in Arabic too.
    const Case cases[] = {
        {1234.5, {.currencyCode = u"EGP"_s, .isEn = true}, u"1,234.5 EGP"_s},
        {1234.5, {.currencyCode = u"EGP"_s, .isEn = false}, u"1,234.5 ج.م"_s},
        {1234.5, {.currencyCode = u"EGP"_s, .fixedDecimals = true, .isEn = true}, u"1,234.50 EGP"_s},
        {1234.5, {.currencyCode = u"EGP"_s, .fixedDecimals = true, .isEn = false}, u"1,234.50 ج.م"_s},
        {7, {.currencyCode = u"EGP"_s, .isEn = true}, u"7 EGP"_s},
        {7, {.currencyCode = u"EGP"_s, .fixedDecimals = true, .isEn = true}, u"7.00 EGP"_s},
        {0, {.currencyCode = u"EGP"_s, .isEn = true}, u"0 EGP"_s},
        {2.10, {.currencyCode = u"SAR"_s, .isEn = true}, u"2.1 SAR"_s},
        {2.5, {.currencyCode = u"KWD"_s, .isEn = true}, u"2.5 KWD"_s},
        {2.5, {.currencyCode = u"KWD"_s, .fixedDecimals = true, .isEn = true}, u"2.500 KWD"_s},
        {0.1234, {.currencyCode = u"kwd"_s, .isEn = false}, u"0.123 د.ك"_s},
        {1234.56, {.currencyCode = u"IQD"_s, .fixedDecimals = true, .isEn = true}, u"1,235 IQD"_s},
        {1234.56, {.currencyCode = u"IQD"_s, .isEn = false}, u"1,235 د.ع"_s},
        {1234567.891, {.currencyCode = u"USD"_s, .isEn = false}, u"1,234,567.89 USD"_s},
        {-1234.5, {.currencyCode = u"TRY"_s, .isEn = false}, u"-1,234.5 ₺"_s},
        {999.999, {.currencyCode = u"EGP"_s, .isEn = true}, u"1,000 EGP"_s},
        {15, {.currencyCode = u"XYZ"_s, .isEn = true}, u"15 EGP"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(AppCurrency::format(c.amount, c.options), c.text);
    }
}

TEST_F(AppCurrencyTest, WithoutCodeOrLanguageTheRegistryAndInterfaceLanguageDecide) {
    // The fixture's reset supplies both missing parts here, EGP as the currency and Arabic as the
    // language.
    EXPECT_EQ(AppCurrency::format(1234.5), u"1,234.5 ج.م"_s);
    EXPECT_EQ(AppCurrency::label(), u"ج.م"_s);
    EXPECT_EQ(AppCurrency::fullName(false), u"جنيه مصري"_s);

    AppLocaleRegistry::update(u"en"_s);
    // The code is given in lower case and without a country, so the registry cleans it to KWD and
    // the country stays at EG.
    AppCurrencyRegistry::update({.currencyCode = u"kwd"_s});
    EXPECT_EQ(AppCurrency::format(2.5), u"2.5 KWD"_s);
    EXPECT_EQ(AppCurrency::label(), u"KWD"_s);
    // Arguments win over both registries, which hold KWD and English at this point.
    EXPECT_EQ(AppCurrency::label(u"sar"_s, false), u"ر.س"_s);
    EXPECT_EQ(AppCurrency::fullName(true), u"Kuwaiti Dinar"_s);
    AppLocaleRegistry::update(u"ar"_s);
    EXPECT_EQ(AppCurrency::format(2.5, {.fixedDecimals = true}), u"2.500 د.ك"_s);
    EXPECT_EQ(AppCurrency::format(2.5, {.isEn = true}), u"2.5 KWD"_s);  // a given language wins
}

TEST_F(AppCurrencyTest, AViewShowsAmountsInItsOwnLanguage) {
    AppLocaleRegistry::update(u"en"_s);  // the view's language wins over the interface's
    // The registry holds SAR while the amounts below are given "egp". The given code applies to
    // that one call, so the label and the full name still speak of the riyal.
    AppCurrencyRegistry::update({.currencyCode = u"SAR"_s});
    struct Case {
        const char* name;
        bool english;
        QString amount;
        QString label;
        QString fullName;
    };
    const Case cases[] = {
        {"Arabic", false, u"1,234.50 ج.م"_s, u"ر.س"_s, u"ريال سعودي"_s},
        {"English", true, u"1,234.50 EGP"_s, u"SAR"_s, u"Saudi Riyal"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The view carries its language as a plain value, so two views can differ while the
        // interface stays in English.
        const AppCurrencyBuildContext view{c.english};
        EXPECT_EQ(view.formatMoney(1234.5, u"egp"_s, true), c.amount);
        EXPECT_EQ(view.currencyLabel(), c.label);
        EXPECT_EQ(view.currencyFullName(), c.fullName);
    }
    EXPECT_EQ(AppCurrencyBuildContext().currencyLabel(), u"SAR"_s);  // none given: the interface's
}

TEST_F(AppCurrencyTest, RegistryTakesOnlyNonBlankCodesCleaned) {
    struct Case {
        const char* name;
        AppCurrencyRegistry::Codes codes;
        const char* country;
        const char* currency;
        bool egypt;
    };
    // Each step starts from the previous one's codes.
    const Case steps[] = {
        {"country only, cleaned", {.countryCode = u" sa "_s}, "SA", "EGP", false},
        {"blank codes change nothing", {.countryCode = u"  "_s, .currencyCode = u""_s}, "SA", "EGP", false},
        {"absent codes change nothing", {}, "SA", "EGP", false},
        {"both", {.countryCode = u"eg"_s, .currencyCode = u"usd"_s}, "EG", "USD", true},
        {"an unknown code is kept as given", {.countryCode = u"xx"_s}, "XX", "USD", false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        AppCurrencyRegistry::update(step.codes);
        // The registry cleans a code but does not look it up in the tables: "xx" is kept as "XX",
        // and the fallback to Egypt belongs to resolving.
        EXPECT_EQ(AppCurrencyRegistry::countryCode(), QString::fromLatin1(step.country));
        EXPECT_EQ(AppCurrencyRegistry::currencyCode(), QString::fromLatin1(step.currency));
        // This depends on the country alone: EG together with USD still counts as Egypt.
        EXPECT_EQ(AppCurrencyRegistry::isEgypt(), step.egypt);
    }
}
