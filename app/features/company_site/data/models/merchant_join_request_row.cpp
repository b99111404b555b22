/*
 * Reads one join request, keeping the identifying texts as they came and trimming the descriptive
 * ones.
 */
#include "features/company_site/data/models/merchant_join_request_row.h"

#include "core/network/laravel/laravel_json_text.h"
#include "core/utils/iso_date_time.h"
#include "core/utils/json_record_fields.h"
#include "features/company_site/data/models/company_site_fields.h"

namespace tarvo {

MerchantJoinRequestRow MerchantJoinRequestRow::fromJson(const Json& json) {
    MerchantJoinRequestRow row;
    if (!json.is_object()) return row;
    // Does not trim, so a status of " pending" stays as it is and isPending() is false for it.
    const auto text = [&json](const char* key) {
        const Json* value = presentField(json, key);
        return value ? std::optional(jsonText(*value)) : std::nullopt;
    };
    row.id = text("id").value_or(QString());
    row.fullName = text("full_name").value_or(QString());
    row.phone = text("phone").value_or(QString());
    // The fallback is the member's own default, so "pending" is spelled in one place for reading.
    row.status = text("status").value_or(row.status);
    row.storeName = siteText(presentField(json, "store_name"));
    row.city = siteText(presentField(json, "city"));
    row.email = siteText(presentField(json, "email"));
    row.notes = siteText(presentField(json, "notes"));
    row.reviewNote = siteText(presentField(json, "review_note"));
    // The parser runs just when there is a text; otherwise the time stays absent.
    if (const auto created = text("created_at")) row.createdAt = parseIsoDateTime(*created);
    return row;
}

}  // namespace tarvo
