#include "features/company_site/data/models/company_site_settings.h"

#include "core/utils/json_record_fields.h"

namespace tarvo {

CompanySiteSettings CompanySiteSettings::fromJson(const Json& data) {
    CompanySiteSettings settings;
    const Json* brand = data.is_object() ? objectField(data, "brand") : nullptr;
    if (!brand) return settings;
    settings.logoUrl = anyTextField(presentField(*brand, "logo_url"));
    settings.primaryColor = anyTextField(presentField(*brand, "primary_color"));
    settings.supportPhone = anyTextField(presentField(*brand, "support_phone"));
    return settings;
}

}  // namespace tarvo
