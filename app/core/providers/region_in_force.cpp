/*
 * Resolves a country and a currency from stored overrides, the company and the brand. Both public
 * functions run the same search and differ in the override table, the device code and the region
 * field they hand to it. The currency also falls back to the country's own currency, so the
 * country has to be resolved first.
 */
#include "core/providers/region_in_force.h"

#include "core/localization/app_currency.h"
#include "core/providers/regional_settings_state.h"

namespace tarvo {

namespace {

using SourceCode = std::optional<QString> RegionSource::*;

// The company's field when it has a non-empty one, else the brand's.
QString companyOrBrand(const std::optional<RegionSource>& company, const std::optional<RegionSource>& brand,
                       QString RegionSource::*field) {
    if (company && !((*company).*field).isEmpty()) return (*company).*field;
    return brand ? (*brand).*field : QString();
}

// The first present choice for one code; nothing leaves the caller's last resort.
std::optional<QString> chosenCode(const QHash<QString, QString>& overrides, const std::optional<QString>& deviceCode,
                                  const std::optional<RegionSource>& company, const std::optional<RegionSource>& brand,
                                  SourceCode field) {
    // Id and code fall back to the brand separately: a company with an id but an empty code is
    // looked up by its own id and then by the brand's code.
    const QString key = companyOrBrand(company, brand, &RegionSource::id);
    const QString code = companyOrBrand(company, brand, &RegionSource::code).toUpper();
    if (!key.isEmpty() && overrides.contains(key)) return overrides.value(key);
    // Keys are compared exactly and the code was upper-cased above: a code "abc" is looked up as
    // "ABC", while an id is looked up as it stands.
    if (!code.isEmpty() && overrides.contains(code)) return overrides.value(code);
    if (company && (*company).*field) return (*company).*field;
    // A company without a country and a brand with "SA" give "SA" even when the device-wide choice
    // is "EG"; that choice counts only when both leave the field unset.
    if (brand && (*brand).*field) return (*brand).*field;
    return deviceCode;
}

}  // namespace

SupportedCountry countryInForce(const RegionalSettingsState& settings, const std::optional<RegionSource>& company,
                                const std::optional<RegionSource>& brand) {
    const auto code =
        chosenCode(settings.countryByCompany, settings.deviceCountryCode, company, brand, &RegionSource::countryCode);
    return AppCurrency::resolveCountry(code.value_or(u"EG"_s));
}

SupportedCurrency currencyInForce(const RegionalSettingsState& settings, const std::optional<RegionSource>& company,
                                  const std::optional<RegionSource>& brand, const SupportedCountry& country) {
    const auto code = chosenCode(settings.currencyByCompany, settings.deviceCurrencyCode, company, brand,
                                 &RegionSource::currencyCode);
    return AppCurrency::resolveCurrency(code.value_or(country.currencyCode));
}

}  // namespace tarvo
