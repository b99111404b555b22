/*
 * Works through the order in which the country and currency in force are looked up: stored
 * overrides, the company's codes, the brand's codes, the device-wide choice, and Egypt when
 * nothing decides. One table drives a single loop, which resolves the country first and hands it
 * to the currency lookup, since that can fall back on the country's own currency. The two searches
 * run separately, so one case ends with the company's GB beside the brand's SAR.
 */
#include "core/providers/region_in_force.h"
#include "core/providers/regional_settings_state.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace tarvo;

TEST(RegionInForce, OverridesThenCompanyThenBrandThenDeviceThenEgypt) {
    struct Case {
        const char* name;
        RegionalSettingsState settings;
        std::optional<RegionSource> company;
        std::optional<RegionSource> brand;
        const char* country;
        const char* currency;
    };
    // Carries keys but no codes, so the results in its rows come from the overrides or the
    // device-wide choice. Its code is upper-cased for the lookup, which is how acme finds an
    // override stored under ACME.
    const RegionSource acme{.id = u"c1"_s, .code = u"acme"_s};
    // A company code ends the search by being present, even when it is empty or unknown. A brand
    // with only "sa" gives SA, and with no currency anywhere the country supplies SAR. A company
    // with KW and ZZZ gives KW but EGP: the unknown ZZZ stops the search before Kuwait's own
    // currency is considered.
    const Case cases[] = {
        {"nothing anywhere", {}, std::nullopt, std::nullopt, "EG", "EGP"},
        {"brand country in lower case, no currency anywhere", {}, std::nullopt,
         RegionSource{.id = u"b1"_s, .countryCode = u"sa"_s}, "SA", "SAR"},
        {"company currency unknown even in Kuwait", {},
         RegionSource{.id = u"c1"_s, .countryCode = u"KW"_s, .currencyCode = u"ZZZ"_s}, std::nullopt, "KW", "EGP"},
        {"override under the company code when none under its id",
         {.currencyByCompany = {{u"ACME"_s, u"USD"_s}}, .countryByCompany = {{u"ACME"_s, u"AE"_s}}}, acme,
         std::nullopt, "AE", "USD"},
        {"override under the id wins over the code",
         {.countryByCompany = {{u"ACME"_s, u"AE"_s}, {u"c1"_s, u"QA"_s}}}, acme, std::nullopt, "QA", "QAR"},
        {"an override wins over the company's own codes",
         {.countryByCompany = {{u"c1"_s, u"JO"_s}}},
         RegionSource{.id = u"c1"_s, .countryCode = u"SA"_s, .currencyCode = u"SAR"_s}, std::nullopt, "JO", "SAR"},
        {"without a company the brand's id and code are the keys",
         {.countryByCompany = {{u"BR"_s, u"OM"_s}}}, std::nullopt, RegionSource{.id = u"b1"_s, .code = u"br"_s}, "OM",
         "OMR"},
        {"a company without id or code takes the brand's for the keys",
         {.countryByCompany = {{u"b1"_s, u"BH"_s}}}, RegionSource{.countryCode = u"SA"_s},
         RegionSource{.id = u"b1"_s}, "BH", "BHD"},
        {"the company's codes win over the brand's", {}, RegionSource{.id = u"c1"_s, .countryCode = u"GB"_s},
         RegionSource{.id = u"b1"_s, .countryCode = u"SA"_s, .currencyCode = u"SAR"_s}, "GB", "SAR"},
        {"an empty company country counts and gives Egypt", {}, RegionSource{.id = u"c1"_s, .countryCode = u""_s},
         RegionSource{.id = u"b1"_s, .countryCode = u"SA"_s}, "EG", "EGP"},
        {"the device-wide choice when the tenant says nothing",
         {.deviceCurrencyCode = u"usd"_s, .deviceCountryCode = u"tr"_s}, acme, std::nullopt, "TR", "USD"},
        {"an empty device-wide country gives Egypt", {.deviceCountryCode = u""_s}, std::nullopt, std::nullopt,
         "EG", "EGP"},
        {"the euro area through its country row", {.deviceCountryCode = u"DE"_s}, std::nullopt, std::nullopt, "DE",
         "EUR"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SupportedCountry country = countryInForce(c.settings, c.company, c.brand);
        EXPECT_EQ(country.code, QString::fromLatin1(c.country));
        EXPECT_EQ(currencyInForce(c.settings, c.company, c.brand, country).code, QString::fromLatin1(c.currency));
    }
}
