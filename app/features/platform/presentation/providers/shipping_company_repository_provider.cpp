/*
 * Defines the provider whose builder makes the tenant company repository from nothing else and
 * shares it as a pointer to const.
 */
#include "features/platform/presentation/providers/shipping_company_repository_provider.h"

#include "features/platform/data/repositories/shipping_company_repository.h"

namespace tarvo {

const Provider<std::shared_ptr<const ShippingCompanyRepository>> shippingCompanyRepositoryProvider(
    [](Ref&) { return std::make_shared<const ShippingCompanyRepository>(); });

}  // namespace tarvo
