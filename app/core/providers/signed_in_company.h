#pragma once

#include "core/models/shipping_company.h"
#include "framework/state/provider.h"

#include <optional>

namespace tarvo {

class Ref;

// The signed-in user's tenant company, watched through the ref: none while nobody is signed in, while it
// loads or after a failed load. The company record belongs to platform administration; the application's
// assembly supplies its reading (shell/slots/core_slots.cpp).
std::optional<ShippingCompany> signedInCompany(Ref& ref);

// The same for views (the tenant's mark) and for the region in force.
extern const Provider<std::optional<ShippingCompany>> signedInCompanyProvider;

}  // namespace tarvo
