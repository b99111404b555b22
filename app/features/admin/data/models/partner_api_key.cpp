/*
 * Builds the two API key records from decoded JSON, field by field through the partner readers, so
 * a text, list or flag of the wrong kind throws TypeError and no record comes out. A time that
 * does not read passes quietly instead.
 */
#include "features/admin/data/models/partner_api_key.h"

#include "features/admin/data/models/partner_record_fields.h"

namespace tarvo {

PartnerApiKey PartnerApiKey::fromJson(const Json& object, const QDateTime& now) {
    PartnerApiKey key;
    key.id = partnerText(object, "id");
    key.companyId = partnerText(object, "company_id");
    key.name = partnerText(object, "name");
    key.keyPrefix = partnerText(object, "key_prefix");
    key.scopes = partnerTextList(object, "scopes");
    key.isActive = partnerActiveFlag(object, "is_active");
    key.revokedAt = partnerOptionalTime(object, "revoked_at");
    key.expiresAt = partnerOptionalTime(object, "expires_at");
    key.lastUsedAt = partnerOptionalTime(object, "last_used_at");
    key.createdBy = partnerOptionalText(object, "created_by");
    // Both times fall back to the same `now`, so a row with neither gets equal creation and update
    // times.
    key.createdAt = partnerTimeOrNow(object, "created_at", now);
    key.updatedAt = partnerTimeOrNow(object, "updated_at", now);
    return key;
}

PartnerCreatedApiKey PartnerCreatedApiKey::fromJson(const Json& object) {
    PartnerCreatedApiKey key;
    key.id = partnerText(object, "id");
    key.keyPrefix = partnerText(object, "key_prefix");
    // An absent or null secret reads as an empty text, not as an error.
    key.secret = partnerText(object, "secret");
    key.scopes = partnerTextList(object, "scopes");
    key.expiresAt = partnerOptionalTime(object, "expires_at");
    return key;
}

}  // namespace tarvo
