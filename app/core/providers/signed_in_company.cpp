/*
 * Wraps the signedInCompany function in a provider, so its dependants share one watched value.
 */
#include "core/providers/signed_in_company.h"

namespace tarvo {

const Provider<std::optional<ShippingCompany>> signedInCompanyProvider(
    [](Ref& ref) -> std::optional<ShippingCompany> { return signedInCompany(ref); });

}  // namespace tarvo
