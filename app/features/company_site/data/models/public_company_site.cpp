/*
 * Builds a visitor's view of a site, with the brand as the one part it cannot do without.
 */
#include "features/company_site/data/models/public_company_site.h"

#include "core/utils/json_record_fields.h"
#include "features/company_site/data/models/company_site_fields.h"

namespace tarvo {

std::optional<PublicCompanySite> PublicCompanySite::fromJson(const Json& json) {
    if (!json.is_object()) return std::nullopt;
    // Checked before the content and zones are read, since without a usable brand the result is
    // nothing however complete the rest is.
    const Json* brandJson = objectField(json, "brand");
    if (!brandJson) return std::nullopt;
    std::optional<BrandConfig> brand = BrandConfig::fromJson(*brandJson);
    if (!brand) return std::nullopt;
    const Json* site = objectField(json, "site");
    return PublicCompanySite{.brand = std::move(*brand),
                             .site = site ? CompanySiteContent::fromJson(*site) : CompanySiteContent{},
                             .zones = siteTextList(presentField(json, "zones"))};
}

}  // namespace tarvo
