/*
 * Defines the provider whose builder makes the inter-company repository from nothing else and
 * shares it as a pointer to const.
 */
#include "features/platform/presentation/providers/inter_company_repository_provider.h"

#include "features/platform/data/repositories/inter_company_repository.h"

namespace tarvo {

const Provider<std::shared_ptr<const InterCompanyRepository>> interCompanyRepositoryProvider(
    [](Ref&) { return std::make_shared<const InterCompanyRepository>(); });

}  // namespace tarvo
