/*
 * Uses one provider for both reading and invalidating the zones, so after saving zones call
 * forgetCompanyZones before reading them again.
 */
#include "features/company_setup/presentation/screens/company_zones_access.h"

#include "features/shipment/presentation/providers/zone_providers.h"
#include "framework/state/provider_container.h"

namespace tarvo {

QCoro::Task<QList<Zone>> readCompanyZones(ProviderContainer& container) {
    return container.read(zonesProvider.future());
}

void forgetCompanyZones(ProviderContainer& container) { container.invalidate(zonesProvider); }

}  // namespace tarvo
