#pragma once

#include "features/company_setup/data/models/company_setup_state.h"
#include "framework/state/future_provider.h"
#include "framework/state/provider.h"

#include <memory>

namespace tarvo {

class CompanySetupRepository;

// The one set-up repository; it never changes.
extern const Provider<std::shared_ptr<const CompanySetupRepository>> companySetupRepositoryProvider;
// The company's preferences, read again after an invalidation and whenever another user signs in or the
// user signs out, so no user sees the set-up of another user's company.
extern const FutureProvider<CompanySetupState> companySetupStateProvider;

}  // namespace tarvo
