#pragma once

#include "core/models/brand_config.h"
#include "core/utils/json.h"
#include "features/company_site/data/models/company_site_content.h"

#include <QtCore/QStringList>
#include <optional>

namespace tarvo {

// One tenant's public site as visitors see it: its brand, its content and the names of its delivery areas.
struct PublicCompanySite {
    BrandConfig brand;
    CompanySiteContent site;
    QStringList zones;  // trimmed, none blank

    // Nothing for a non-object or one whose "brand" gives no brand (it needs a text "id"); a missing
    // "site" reads as the default content.
    static std::optional<PublicCompanySite> fromJson(const Json& json);

    friend bool operator==(const PublicCompanySite&, const PublicCompanySite&) = default;
};

}  // namespace tarvo
