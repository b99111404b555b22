#pragma once

#include "framework/state/provider.h"

#include <memory>

namespace tarvo {

class ShippingCompanyRepository;

// The one tenant company repository.
extern const Provider<std::shared_ptr<const ShippingCompanyRepository>> shippingCompanyRepositoryProvider;

}  // namespace tarvo
