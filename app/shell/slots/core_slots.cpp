// Where features supply what core needs of them at run time: the definitions of the functions core
// declares for that purpose.

#include "core/models/shipping_company.h"
#include "core/providers/signed_in_company.h"
#include "core/services/offline_action_replay.h"
#include "features/platform/presentation/providers/current_company_provider.h"
#include "features/shipment/data/repositories/shipment_repository.h"
#include "features/shipment/data/services/queued_action_replay.h"

#include <memory>

namespace tarvo {

OfflineActionReplay makeOfflineActionReplay() {
    auto repository = std::make_shared<const ShipmentRepository>();
    return [repository](const PendingOfflineAction& action) { return replayQueuedAction(*repository, action); };
}

std::optional<ShippingCompany> signedInCompany(Ref& ref) {
    const auto& company = ref.watch(currentShippingCompanyProvider);
    return company.hasValue() ? company.value() : std::nullopt;
}

}  // namespace tarvo
