#pragma once

#include "core/localization/supported_country.h"
#include "core/localization/supported_currency.h"
#include "core/providers/region_in_force.h"
#include "framework/state/provider.h"

namespace tarvo {

// The region fields of the signed-in company's own record; none while nobody is signed in, while it
// loads or after a failed load.
extern const Provider<std::optional<RegionSource>> companyRegionSourceProvider;

// The country and currency in force, from the device's overrides, the signed-in company and the brand
// in force. Each computation also updates AppCurrencyRegistry for code without a screen.
extern const Provider<SupportedCountry> appCountryProvider;
extern const Provider<SupportedCurrency> appCurrencyProvider;

}  // namespace tarvo
