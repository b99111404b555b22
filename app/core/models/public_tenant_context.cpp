/*
 * Decides whether the host name is the platform's own, a test that also takes the backend mode.
 */
#include "core/models/public_tenant_context.h"

#include "core/config/backend_mode_config.h"
#include "core/config/public_site.h"

namespace tarvo {

bool PublicTenantContext::isPlatformHost() const {
    return isTarvoPlatformHostname(hostName, BackendModeConfig::isLaravel());
}

}  // namespace tarvo
