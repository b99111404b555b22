/*
 * Connects the region rules to live state. Company and brand are each reduced to a RegionSource,
 * the country is computed from these and the overrides, and the currency from the same inputs plus
 * the country. The registry is written as a side effect of computing, so it holds the result of
 * the latest computation.
 */
#include "core/providers/region_providers.h"

#include "core/localization/app_currency_registry.h"
#include "core/providers/brand_providers.h"
#include "core/providers/regional_settings_provider.h"
#include "core/providers/signed_in_company.h"

namespace tarvo {

namespace {

// An absent brand stays absent instead of becoming a source with empty fields.
std::optional<RegionSource> regionOfBrand(const std::optional<BrandConfig>& brand) {
    if (!brand) return std::nullopt;
    return RegionSource{brand->id, brand->code, brand->countryCode, brand->currencyCode};
}

}  // namespace

const Provider<std::optional<RegionSource>> companyRegionSourceProvider([](Ref& ref) -> std::optional<RegionSource> {
    const std::optional<ShippingCompany>& company = ref.watch(signedInCompanyProvider);
    if (!company) return std::nullopt;
    return RegionSource{company->id, company->code, company->countryCode, company->currencyCode};
});

const Provider<SupportedCountry> appCountryProvider([](Ref& ref) {
    const SupportedCountry country =
        countryInForce(ref.watch(regionalSettingsProvider), ref.watch(companyRegionSourceProvider),
                       regionOfBrand(ref.watch(activeBrandProvider)));
    AppCurrencyRegistry::update({.countryCode = country.code});
    return country;
});

const Provider<SupportedCurrency> appCurrencyProvider([](Ref& ref) {
    // Watching the country carries a change of country into the currency fallback, and the
    // country's own registry write has happened by the time the currency is written.
    const SupportedCurrency currency =
        currencyInForce(ref.watch(regionalSettingsProvider), ref.watch(companyRegionSourceProvider),
                        regionOfBrand(ref.watch(activeBrandProvider)), ref.watch(appCountryProvider));
    AppCurrencyRegistry::update({.currencyCode = currency.code});
    return currency;
});

}  // namespace tarvo
