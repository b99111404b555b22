/*
 * Converts the public site's content between JSON and the record, and tells whether it offers a
 * way to get in touch. Reading passes each value through the shared lenient readers, so a
 * malformed entry costs that entry and not the whole content. Writing emits every key, with null
 * for an absent text, so a cleared text is sent explicitly rather than left out.
 */
#include "features/company_site/data/models/company_site_content.h"

#include "core/utils/json_record_fields.h"
#include "features/company_site/data/models/company_site_fields.h"

namespace tarvo {

CompanySiteContent CompanySiteContent::fromJson(const Json& json) {
    CompanySiteContent content;
    if (!json.is_object()) return content;
    const auto text = [&](const char* key) { return siteText(presentField(json, key)); };
    content.tagline = text("tagline");
    content.about = text("about");
    content.phone = text("phone");
    content.whatsapp = text("whatsapp");
    content.email = text("email");
    content.address = text("address");
    content.workingHours = text("working_hours");
    content.facebookUrl = text("facebook_url");
    content.instagramUrl = text("instagram_url");
    content.tiktokUrl = text("tiktok_url");
    content.websiteUrl = text("website_url");
    // Elements that are not objects are skipped. Titles arrive trimmed, so a service with the
    // title "  " and a filled body is dropped too, which keeps the rule that no stored service has
    // an empty title.
    if (const Json* services = presentField(json, "services"); services && services->is_array())
        for (const Json& item : *services) {
            if (!item.is_object()) continue;
            CompanySiteService service = CompanySiteService::fromJson(item);
            if (!service.title.isEmpty()) content.services.append(std::move(service));
        }
    content.highlights = siteTextList(presentField(json, "highlights"));
    // These fallbacks repeat the member defaults in the header. Change them together, or an object
    // without the key would read differently from a value that is no object.
    content.showTracking = siteFlag(presentField(json, "show_tracking"), true);
    content.showCalculator = siteFlag(presentField(json, "show_calculator"), false);
    content.showCoverage = siteFlag(presentField(json, "show_coverage"), true);
    content.showJoin = siteFlag(presentField(json, "show_join"), true);
    return content;
}

Json CompanySiteContent::toJson() const {
    Json json = Json::object();
    json["tagline"] = jsonOrNull(tagline);
    json["about"] = jsonOrNull(about);
    json["phone"] = jsonOrNull(phone);
    json["whatsapp"] = jsonOrNull(whatsapp);
    json["email"] = jsonOrNull(email);
    json["address"] = jsonOrNull(address);
    json["working_hours"] = jsonOrNull(workingHours);
    json["facebook_url"] = jsonOrNull(facebookUrl);
    json["instagram_url"] = jsonOrNull(instagramUrl);
    json["tiktok_url"] = jsonOrNull(tiktokUrl);
    json["website_url"] = jsonOrNull(websiteUrl);
    Json services = Json::array();
    // The local JSON array hides the member of the same name, hence this->.
    for (const CompanySiteService& service : this->services) services.push_back(service.toJson());
    json["services"] = std::move(services);
    Json points = Json::array();
    for (const QString& point : highlights) points.push_back(point);
    json["highlights"] = std::move(points);
    json["show_tracking"] = showTracking;
    json["show_calculator"] = showCalculator;
    json["show_coverage"] = showCoverage;
    json["show_join"] = showJoin;
    return json;
}

bool CompanySiteContent::hasContact() const {
    // The list holds pointers, so no text is copied. A new contact field has to be added here as
    // well, or a site with just that field would count as having no contact.
    for (const std::optional<QString>* text : {&phone, &whatsapp, &email, &address, &workingHours, &facebookUrl,
                                               &instagramUrl, &tiktokUrl, &websiteUrl})
        if (text->has_value()) return true;
    return false;
}

}  // namespace tarvo
