#pragma once

#include "framework/state/provider.h"

#include <memory>

namespace tarvo {

class InterCompanyRepository;

// The one inter-company repository.
extern const Provider<std::shared_ptr<const InterCompanyRepository>> interCompanyRepositoryProvider;

}  // namespace tarvo
