/*
 * Runs the country and currency providers in a real container and checks that their result also
 * lands in the process-wide AppCurrencyRegistry. The fixture swaps the brand, the company and the
 * settings store for known ones, and the tests then read the providers, watch them for pushed
 * values, or change a stored override. The last test leaves the company provider's own loading in
 * place, to see the brand's region give way once the company's record arrives.
 */
#include "core/localization/app_currency_registry.h"
#include "core/providers/brand_providers.h"
#include "core/providers/region_providers.h"
#include "core/providers/regional_settings_provider.h"
#include "core/services/preference_store.h"
#include "features/platform/presentation/providers/current_company_provider.h"
#include "framework/state/provider_container.h"

#include "support/gate.h"
#include "support/qt_printers.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

using namespace tarvo;

namespace {

// The registry is process-wide: each test leaves it at Egypt.
class RegionProvidersTest : public ::testing::Test {
protected:
    void TearDown() override { AppCurrencyRegistry::update({.countryCode = u"EG"_s, .currencyCode = u"EGP"_s}); }

    // The brand and company become fixed values and the settings notifier works on this test's own
    // store, so the result depends on nothing left on the machine.
    std::unique_ptr<ProviderContainer> start(std::optional<BrandConfig> brand,
                                             std::optional<RegionSource> company = std::nullopt) {
        return std::make_unique<ProviderContainer>(std::vector<ProviderOverride>{
            regionalSettingsProvider.overrideWith([this] { return std::make_unique<RegionalSettingsNotifier>(store_); }),
            activeBrandProvider.overrideWithValue(std::move(brand)),
            companyRegionSourceProvider.overrideWithValue(std::move(company)),
        });
    }

    QTemporaryDir dir_;
    // Declared after dir_, because its path comes from there. Destruction runs the other way
    // round, so the store is gone before the directory is removed.
    PreferenceStore store_{dir_.filePath(u"prefs.sqlite"_s)};
};

BrandConfig brand(const QString& id, std::optional<QString> country, std::optional<QString> currency = {}) {
    BrandConfig config;
    config.id = id;
    // Overrides for this brand are found under FAST, since the lookup upper-cases the code.
    config.code = u"fast"_s;
    config.countryCode = std::move(country);
    config.currencyCode = std::move(currency);
    return config;
}

}  // namespace

TEST_F(RegionProvidersTest, TheRegionInForceReachesTheRegistry) {
    struct Case {
        const char* name;
        std::optional<BrandConfig> brand;
        std::optional<RegionSource> company;
        const char* country;
        const char* currency;
    };
    const Case cases[] = {
        {"nothing known", std::nullopt, std::nullopt, "EG", "EGP"},
        {"the brand's country", brand(u"b1"_s, u"sa"_s), std::nullopt, "SA", "SAR"},
        {"the company's codes first", brand(u"b1"_s, u"sa"_s, u"SAR"_s),
         RegionSource{.id = u"c1"_s, .countryCode = u"KW"_s, .currencyCode = u"KWD"_s}, "KW", "KWD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Iraq is expected by none of the cases, so a registry that was not updated fails the
        // checks below instead of passing on the value an earlier case left.
        AppCurrencyRegistry::update({.countryCode = u"IQ"_s, .currencyCode = u"IQD"_s});
        const auto container = start(c.brand, c.company);
        EXPECT_EQ(container->read(appCountryProvider).code, QLatin1String(c.country));
        EXPECT_EQ(container->read(appCurrencyProvider).code, QLatin1String(c.currency));
        EXPECT_EQ(AppCurrencyRegistry::countryCode(), QLatin1String(c.country));
        EXPECT_EQ(AppCurrencyRegistry::currencyCode(), QLatin1String(c.currency));
    }
}

TEST_F(RegionProvidersTest, AStoredOverrideForTheBrandsCompanyTakesEffectAtOnce) {
    const auto container = start(brand(u"b1"_s, u"SA"_s));
    QStringList seen;
    const auto subscription =
        container->watch(appCurrencyProvider, [&](const SupportedCurrency& currency) { seen << currency.code; });
    ASSERT_EQ(container->read(appCountryProvider).code, u"SA"_s);

    // No override exists under the id b1, so the brand's code decides: "fast" is looked up as
    // FAST. The codes are given in lower case and come back as AE and USD.
    ASSERT_TRUE(container->read(regionalSettingsProvider.notifier()).setCompanyRegion(u"FAST"_s, u"ae"_s, u"usd"_s));
    EXPECT_EQ(seen, QStringList({u"SAR"_s, u"USD"_s}));  // pushed to the watcher, no read needed
    EXPECT_EQ(AppCurrencyRegistry::countryCode(), u"AE"_s);
    EXPECT_EQ(AppCurrencyRegistry::currencyCode(), u"USD"_s);
    EXPECT_EQ(container->read(appCountryProvider).code, u"AE"_s);
}

TEST_F(RegionProvidersTest, TheSignedInCompanysRecordComesBeforeTheBrandOnceLoaded) {
    const ShippingCompany company{.id = u"c1"_s, .code = u"FAST"_s, .countryCode = u"KW"_s, .currencyCode = u"KWD"_s};
    const struct Case {
        const char* name;
        std::optional<ShippingCompany> company;
        QStringList countries;
        const char* currency;
    } cases[] = {
        {"a company", company, {u"SA"_s, u"KW"_s}, "KWD"},
        {"no company", std::nullopt, {u"SA"_s}, "SAR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Holds the company's load open until the watcher is in place. It is declared before the
        // container, so it outlives the task that refers to it.
        test::Gate loaded;
        ProviderContainer container(
            {activeBrandProvider.overrideWithValue(brand(u"b1"_s, u"sa"_s, u"SAR"_s)),
             currentShippingCompanyProvider.overrideWith(
                 [&loaded, record = c.company](Ref&) -> QCoro::Task<std::optional<ShippingCompany>> {
                     // Until the gate opens the company provider is still loading, and the brand's
                     // SA is the country in force.
                     co_await loaded;
                     co_return record;
                 }),
             regionalSettingsProvider.overrideWith([this] { return std::make_unique<RegionalSettingsNotifier>(store_); })});
        QStringList seen;  // the brand's while the company loads, then the company's
        auto subscription = container.watch(appCountryProvider, [&](const SupportedCountry& country) { seen << country.code; });
        loaded.open();
        ASSERT_TRUE(waitUntil([&] { return !container.read(currentShippingCompanyProvider).isLoading(); }));
        // With a record the watcher sees SA and then KW. Without one the load ends on the same SA,
        // and an unchanged country is not pushed a second time.
        EXPECT_EQ(seen, c.countries);
        EXPECT_EQ(container.read(appCurrencyProvider).code, QString::fromUtf8(c.currency));
    }
}
