/*
 * Checks how regional choices travel between the preference store and RegionalSettingsState: which
 * keys are loaded, which are written, and what happens when a write is refused. A restart is
 * imitated by building another container on the same store, so that whatever it reads must have
 * been persisted. The device-wide test also passes the loaded state on to the country and currency
 * lookup, to show that an empty stored code still counts as a choice.
 */
#include "core/providers/region_in_force.h"
#include "core/providers/regional_settings_provider.h"
#include "core/services/preference_store.h"
#include "framework/state/provider_container.h"

#include "support/preference_write_lock.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

using namespace tarvo;
using namespace std::chrono_literals;

namespace {

class RegionalSettingsTest : public ::testing::Test {
protected:
    QString path() const { return dir_.filePath(u"prefs.sqlite"_s); }

    // A fresh start of the program on the same store.
    std::unique_ptr<ProviderContainer> start(PreferenceStore& store) {
        return std::make_unique<ProviderContainer>(std::vector<ProviderOverride>{
            regionalSettingsProvider.overrideWith([&store] { return std::make_unique<RegionalSettingsNotifier>(store); })});
    }

    QTemporaryDir dir_;
};

}  // namespace

TEST_F(RegionalSettingsTest, LoadingTakesNonEmptyCompanyOverridesAndDeviceCodesAsStored) {
    PreferenceStore store(path());
    store.setString(u"tarvo.company.country.c1"_s, u"SA"_s);
    store.setString(u"tarvo.company.currency.c1"_s, u"SAR"_s);
    store.setString(u"tarvo.company.country.ACME"_s, u""_s);  // empty: skipped
    // The key holds the encoded form of a.b/c, and loading has to decode it: the expected map
    // below has the plain id.
    store.setString(u"tarvo.company.country."_s + preferenceKeySegment(u"a.b/c"_s), u"AE"_s);
    // There is no dot after "country" here, so matching on a prefix without the dot would wrongly
    // take this key for an override.
    store.setString(u"tarvo.company.countryside"_s, u"QA"_s);  // another key that only looks alike
    store.setString(u"tarvo.region.country"_s, u"kw"_s);
    store.setString(u"tarvo.region.currency"_s, u""_s);

    const auto container = start(store);
    // Loading does not tidy the codes: "kw" stays in lower case. The empty device currency is kept
    // as a present value, while the empty override for ACME is left out of the map.
    const RegionalSettingsState expected{
        .currencyByCompany = {{u"c1"_s, u"SAR"_s}},
        .countryByCompany = {{u"c1"_s, u"SA"_s}, {u"a.b/c"_s, u"AE"_s}},
        .deviceCurrencyCode = u""_s,
        .deviceCountryCode = u"kw"_s,
    };
    EXPECT_EQ(container->read(regionalSettingsProvider), expected);
}

TEST_F(RegionalSettingsTest, ARegionIsStoredUnderItsKeysAndSurvivesARestart) {
    struct Case {
        const char* name;
        QString companyKey;
        QString countryKey;
        QString currencyKey;
    };
    // Dots separate the parts of a key, so they are encoded inside an id, as are slashes: "../x.y"
    // becomes "%2E%2E%2Fx%2Ey" and stays a single segment. An empty company key selects the
    // device-wide pair of keys.
    const Case cases[] = {
        {"a company id", u"c-42"_s, u"tarvo.company.country.c-42"_s, u"tarvo.company.currency.c-42"_s},
        {"an id that could reach another key", u"../x.y"_s, u"tarvo.company.country.%2E%2E%2Fx%2Ey"_s,
         u"tarvo.company.currency.%2E%2E%2Fx%2Ey"_s},
        {"device-wide", u""_s, u"tarvo.region.country"_s, u"tarvo.region.currency"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new directory for each case keeps the count of stored keys below from including an
        // earlier case's writes.
        QTemporaryDir dir;
        PreferenceStore store(dir.filePath(u"prefs.sqlite"_s));
        RegionalSettingsState before;
        {
            const auto container = start(store);
            before = container->read(regionalSettingsProvider);
            // Codes are trimmed and upper-cased before they are kept, so " sa " ends as SA both in
            // the state and in the store.
            ASSERT_TRUE(container->read(regionalSettingsProvider.notifier()).setCompanyRegion(c.companyKey, u" sa "_s,
                                                                                             u"sar"_s));
            const auto& state = container->read(regionalSettingsProvider);
            const bool deviceWide = c.companyKey.isEmpty();
            // A device-wide choice must not create a map entry under the empty key; value() then
            // gives a null string, which equals QString().
            EXPECT_EQ(state.countryByCompany.value(c.companyKey), deviceWide ? QString() : u"SA"_s);
            EXPECT_EQ(state.currencyByCompany.value(c.companyKey), deviceWide ? QString() : u"SAR"_s);
            // A company's choice leaves the device-wide codes as they were before the call.
            EXPECT_EQ(state.deviceCountryCode, deviceWide ? std::optional(u"SA"_s) : before.deviceCountryCode);
            EXPECT_EQ(state.deviceCurrencyCode, deviceWide ? std::optional(u"SAR"_s) : before.deviceCurrencyCode);
            EXPECT_EQ(store.getString(c.countryKey), u"SA"_s);
            EXPECT_EQ(store.getString(c.currencyKey), u"SAR"_s);
            EXPECT_EQ(store.keysWithPrefix(u"tarvo."_s).size(), 2);  // nothing else written
            const auto again = start(store);
            EXPECT_EQ(again->read(regionalSettingsProvider), state);
        }
    }
}

TEST_F(RegionalSettingsTest, ADeviceWideChoiceDecidesAFreshStartWithoutCompanyOrBrand) {
    PreferenceStore store(path());
    // This container ends with the statement, so the next one can only learn the choice from the
    // store.
    ASSERT_TRUE(start(store)->read(regionalSettingsProvider.notifier()).setCompanyRegion(u""_s, u"sa"_s, u""_s));
    const auto container = start(store);
    const auto& settings = container->read(regionalSettingsProvider);
    const SupportedCountry country = countryInForce(settings, std::nullopt, std::nullopt);
    EXPECT_EQ(country.code, u"SA"_s);
    // The empty currency was stored as given and, being present, resolves to the Egyptian pound.
    EXPECT_EQ(settings.deviceCurrencyCode, u""_s);
    EXPECT_EQ(currencyInForce(settings, std::nullopt, std::nullopt, country).code, u"EGP"_s);
}

TEST_F(RegionalSettingsTest, ARefusedWriteLeavesTheStateAsItWas) {
    PreferenceStore store(path(), 10ms);
    store.setString(u"tarvo.company.country.c1"_s, u"SA"_s);
    const auto container = start(store);
    // A copy and not a reference, so the later comparison is against the state from before the
    // refused write.
    const RegionalSettingsState before = container->read(regionalSettingsProvider);

    // Taken after the stored country was written and loaded; from here on another write to the
    // same file is refused.
    const PreferenceWriteLock lock(path());
    ASSERT_TRUE(lock.isHeld());
    // The refusal is reported through the return value, and the new codes must not show in the
    // state, which would then disagree with the store.
    EXPECT_FALSE(container->read(regionalSettingsProvider.notifier()).setCompanyRegion(u"c1"_s, u"KW"_s, u"KWD"_s));
    EXPECT_EQ(container->read(regionalSettingsProvider), before);
}
