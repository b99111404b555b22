#pragma once

#include "core/models/shipping_company.h"
#include "framework/state/future_provider.h"

#include <optional>

namespace tarvo {

// The signed-in user's tenant company: none without a profile or a company id in it; the company the
// loaded brand (else the brand in force) describes when that brand has no id or the profile's one;
// otherwise the company read by id, or that brand's company when the read gives none. Made afresh when
// the profile or the brand changes; an unreadable profile or company record is its error. Readers treat
// loading and failure as no company.
extern const FutureProvider<std::optional<ShippingCompany>> currentShippingCompanyProvider;

}  // namespace tarvo
