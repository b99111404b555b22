#pragma once

#include "core/providers/region_in_force.h"

#include <optional>

namespace tarvo {

class Ref;

// The region fields of the signed-in company's own record, watched through the ref; none while nobody
// is signed in, while it loads or after a failed load. The company record belongs to platform
// administration; the shell supplies its reading (core/presentation/core_slots.cpp).
std::optional<RegionSource> signedInCompanyRegion(Ref& ref);

}  // namespace tarvo
