#include "features/company_setup/presentation/providers/setup_checklist_refresh.h"

#include "features/awb_settings/presentation/providers/awb_config_providers.h"
#include "features/admin/presentation/providers/notification_providers.h"
#include "features/courier_tracking/presentation/providers/courier_directory_provider.h"
#include "features/shipment/presentation/providers/shipment_lookup_providers.h"
#include "features/shipment/presentation/providers/zone_providers.h"
#include "framework/state/provider_container.h"

namespace tarvo {

// Invalidating a provider nobody has read yet does nothing, so only those in use are read again.
void refreshSetupChecklist(ProviderContainer& container) {
    container.invalidate(zonesProvider);
    container.invalidate(awbConfigProvider);
    container.invalidate(courierDirectoryProvider);
    container.invalidate(merchantDirectoryProvider);
    container.invalidate(baileysStatusProvider);
}

}  // namespace tarvo
