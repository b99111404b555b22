#pragma once

#include "core/models/brand_config.h"

namespace tarvo {

// The brand of a company record from the company-code look-up. Nothing for no record, a blank or
// non-text id, or an empty code. The logo address is kept as received; currency and country are not
// taken. A present optional field that is not a text throws TypeError.
std::optional<BrandConfig> brandFromCompanyRecord(const std::optional<Json>& record);

}  // namespace tarvo
