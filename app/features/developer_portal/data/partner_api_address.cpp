/*
 * Composes the base address shown in the documentation from the configured backend address, and
 * shortens catalogue paths so that they can be appended to it.
 */
#include "features/developer_portal/data/partner_api_address.h"

#include "core/config/backend_mode_config.h"

namespace tarvo {

QString PartnerApiAddress::baseUrl() { return baseUrlFor(BackendModeConfig::laravelBaseUrl()); }

QString PartnerApiAddress::baseUrlFor(const QString& backendAddress) {
    QString address = backendAddress.trimmed();
    while (address.endsWith(u'/')) address.chop(1);
    return address + u"/api/v1/partner"_s;
}

QString PartnerApiAddress::relativePath(const QString& canonicalPath) {
    const QString prefix = u"/api/v1/partner"_s;
    // The slash in the test keeps a path such as "/api/v1/partners" whole; "/api/v1/partner/quote"
    // becomes "/quote", its leading slash kept.
    return canonicalPath.startsWith(prefix + u'/') ? canonicalPath.mid(prefix.size()) : canonicalPath;
}

QString PartnerApiAddress::serverDescription() { return u"Tarvo production partner API"_s; }

QString PartnerApiAddress::keyPrefix() { return u"trv_live_"_s; }

QString PartnerApiAddress::signingSecretPrefix() { return u"whsec_"_s; }

}  // namespace tarvo
