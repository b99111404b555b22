/*
 * Reads and writes one service card and hashes it; both texts go through one trimming helper.
 */
#include "features/company_site/data/models/company_site_service.h"

#include "core/network/laravel/laravel_json_text.h"
#include "core/utils/json_record_fields.h"

#include <QtCore/QHashFunctions>

namespace tarvo {

namespace {

QString trimmedText(const Json& json, const char* key) {
    // The object check comes first, so a value of another kind yields two empty texts.
    const Json* value = json.is_object() ? presentField(json, key) : nullptr;
    return value ? jsonText(*value).trimmed() : QString();
}

}  // namespace

CompanySiteService CompanySiteService::fromJson(const Json& json) {
    return {trimmedText(json, "title"), trimmedText(json, "body")};
}

Json CompanySiteService::toJson() const {
    Json json = Json::object();
    json["title"] = title;
    json["body"] = body;
    return json;
}

// Covers the same two fields that equality compares, so equal services hash alike.
size_t qHash(const CompanySiteService& service, size_t seed) { return qHashMulti(seed, service.title, service.body); }

}  // namespace tarvo
