#include "features/platform/data/models/platform_company_summary.h"

#include "core/utils/json_record_fields.h"

namespace tarvo {

namespace {

QString textOf(const Json& json, const char* key) {
    return anyTextField(json.is_object() ? presentField(json, key) : nullptr).value_or(QString());
}

}  // namespace

PlatformCompanySummary PlatformCompanySummary::fromJson(const Json& json) {
    QString id = textOf(json, "company_id");
    if (id.isEmpty()) id = textOf(json, "id");
    return {id, textOf(json, "name"), textOf(json, "code")};
}

}  // namespace tarvo
