/*
 * Assembles the settings from a reply's data: the name and address from the top level, the brand
 * texts from one nested object and the content from another, which is handed to
 * CompanySiteContent.
 */
#include "features/company_site/data/models/company_site_settings.h"

#include "core/network/laravel/laravel_json_text.h"
#include "core/utils/json_record_fields.h"
#include "features/company_site/data/models/company_site_fields.h"

namespace tarvo {

CompanySiteSettings CompanySiteSettings::fromJson(const Json& data) {
    CompanySiteSettings settings;
    if (!data.is_object()) return settings;
    // The name is kept untrimmed, unlike the texts read through siteText.
    if (const Json* name = presentField(data, "name")) settings.name = jsonText(*name);
    settings.publicUrl = siteText(presentField(data, "public_url"));
    if (const Json* brand = objectField(data, "brand")) {
        const auto text = [brand](const char* key) { return siteText(presentField(*brand, key)); };
        settings.logoUrl = text("logo_url");
        settings.appNameAr = text("app_name_ar");
        settings.appNameEn = text("app_name_en");
        settings.primaryColor = text("primary_color");
        settings.secondaryColor = text("secondary_color");
        settings.supportPhone = text("support_phone");
        settings.supportEmail = text("support_email");
    }
    if (const Json* site = objectField(data, "site")) settings.site = CompanySiteContent::fromJson(*site);
    // An absent count becomes 0. If the read throws, the caller gets no settings at all, since the
    // record being filled is local.
    settings.pendingJoinRequests =
        int(optionalTruncatedField(presentField(data, "pending_join_requests"), "pending_join_requests").value_or(0));
    return settings;
}

}  // namespace tarvo
