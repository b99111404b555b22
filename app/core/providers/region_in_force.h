#pragma once

#include "core/localization/supported_country.h"
#include "core/localization/supported_currency.h"

#include <optional>

namespace tarvo {

struct RegionalSettingsState;

// What the signed-in company or the brand in force says about its region.
struct RegionSource {
    QString id;
    QString code;
    std::optional<QString> countryCode;
    std::optional<QString> currencyCode;
};

// The country in force: the device's override for the company (by id, then by code), the company's own
// country, the brand's, the device-wide choice, else Egypt. A present empty code counts (and gives Egypt).
SupportedCountry countryInForce(const RegionalSettingsState& settings, const std::optional<RegionSource>& company,
                                const std::optional<RegionSource>& brand);

// The currency in force, by the same order, then the currency of the country in force.
SupportedCurrency currencyInForce(const RegionalSettingsState& settings, const std::optional<RegionSource>& company,
                                  const std::optional<RegionSource>& brand, const SupportedCountry& country);

}  // namespace tarvo
