/*
 * Provides the set-up repository and, on top of it, the fetched preferences. The state provider
 * watches the user id without using the value, which ties a fetched answer to one sign-in.
 */
#include "features/company_setup/presentation/providers/company_setup_providers.h"

#include "features/auth/presentation/providers/auth_providers.h"
#include "features/company_setup/data/repositories/company_setup_repository.h"

namespace tarvo {

const Provider<std::shared_ptr<const CompanySetupRepository>> companySetupRepositoryProvider(
    [](Ref&) { return std::make_shared<const CompanySetupRepository>(); });

const FutureProvider<CompanySetupState> companySetupStateProvider([](Ref& ref) -> QCoro::Task<CompanySetupState> {
    ref.watch(currentUserIdProvider);
    const auto repository = ref.watch(companySetupRepositoryProvider);
    co_return co_await repository->fetch();
});

}  // namespace tarvo
