/*
 * Pins the lists, defaults and labels given by the region helpers, then the cache that holds a
 * country and currency pair per company key. The first two tests are plain lookups. The cache is
 * shared state behind free functions, so pairs stored early in its test are still there for the
 * later lookups by id and by code.
 */
#include "features/platform/data/models/platform_company_region_cache.h"
#include "features/platform/data/models/platform_regions.h"

#include <gtest/gtest.h>

using namespace tarvo;

TEST(PlatformRegions, TheOfferedCountriesAndCurrenciesFollowThePlatformTablesThenTheRest) {
    const QStringList countries = platformSupportedCountryCodes();
    ASSERT_EQ(countries.size(), 15);
    EXPECT_EQ(countries.first(), u"EG"_s);
    EXPECT_EQ(countries.at(13), u"US"_s);
    EXPECT_EQ(countries.last(), u"DE"_s);
    const QStringList currencies = platformSupportedCurrencyCodes();
    ASSERT_EQ(currencies.size(), 15);
    EXPECT_EQ(currencies.mid(0, 3), (QStringList{u"EGP"_s, u"SAR"_s, u"AED"_s}));
    EXPECT_EQ(currencies.at(13), u"USD"_s);
    EXPECT_EQ(currencies.last(), u"LYD"_s);
}

TEST(PlatformRegions, DefaultsAndLabels) {
    const struct Case {
        const char* code;
        const char* currency;
        const char* english;
        const char* arabic;
    } cases[] = {
        {"SA", "SAR", "Saudi Arabia (SA)", "المملكة العربية السعودية (SA)"},
        {" eg ", "EGP", "Egypt (EG)", "مصر (EG)"},
        {"EU", "EUR", "European Union (EU)", "الاتحاد الأوروبي (EU)"},
        {"DE", "EGP", "DE", "DE"},
        {"XX", "EGP", "XX", "XX"},
    };
    // The code is trimmed and upper-cased before lookup, so " eg " gives EGP and "Egypt (EG)". DE
    // is in the offered list, yet like the unknown XX it falls back to EGP and to the bare code as
    // its label.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const QString code = QString::fromUtf8(c.code);
        EXPECT_EQ(platformDefaultCurrencyForCountry(code), QString::fromUtf8(c.currency));
        EXPECT_EQ(platformCountryLabel(code, true), QString::fromUtf8(c.english));
        EXPECT_EQ(platformCountryLabel(code, false), QString::fromUtf8(c.arabic));
    }
    for (const QString& code : platformSupportedCurrencyCodes()) {
        SCOPED_TRACE(code.toStdString());
        EXPECT_EQ(platformCurrencyOptionLabel(code, true), code) << "English shows the bare code";
    }
    // In Arabic a currency symbol follows the upper-cased code; USD gets none and stays bare.
    EXPECT_EQ(platformCurrencyOptionLabel(u"egp"_s, false), u"EGP · ج.م"_s);
    EXPECT_EQ(platformCurrencyOptionLabel(u"USD"_s, false), u"USD"_s);
}

TEST(PlatformRegionCache, KeepsEachKeysPairUpperCasedAndIgnoresAnEmptyKey) {
    platformCacheCompanyRegion(QString(), u"sa"_s, u"sar"_s);
    EXPECT_EQ(platformGetCachedCompanyRegion(QString()), std::nullopt);
    // Caching changes case but does not trim: " sar" comes back as " SAR" with its space.
    platformCacheCompanyRegion(u"cache-id"_s, u"sa"_s, u" sar"_s);
    EXPECT_EQ(platformGetCachedCompanyRegion(u"cache-id"_s), (CachedCompanyRegion{u"SA"_s, u" SAR"_s}));
    platformCacheCompanyRegion(u"CACHE-CODE"_s, u"EG"_s, u"EGP"_s);
    EXPECT_EQ(platformCachedRegionOf(u"cache-unknown"_s, u"CACHE-CODE"_s), (CachedCompanyRegion{u"EG"_s, u"EGP"_s}))
        << "found by code when the id has none";
    EXPECT_EQ(platformCachedRegionOf(u"cache-id"_s, u"CACHE-CODE"_s)->countryCode, u"SA"_s) << "the id wins";
    EXPECT_EQ(platformCachedRegionOf(u"cache-unknown"_s, QString()), std::nullopt);
}
