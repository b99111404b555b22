/*
 * Builds one request log record from decoded JSON, putting defaults in place of absent values.
 */
#include "features/admin/data/models/partner_api_log.h"

#include "features/admin/data/models/partner_record_fields.h"

namespace tarvo {

PartnerApiLog PartnerApiLog::fromJson(const Json& object, const QDateTime& now) {
    PartnerApiLog log;
    log.id = partnerText(object, "id");
    log.companyId = partnerText(object, "company_id");
    log.apiKeyId = partnerOptionalText(object, "api_key_id");
    log.method = partnerOptionalText(object, "method").value_or(u"GET"_s);
    log.path = partnerText(object, "path");
    // Any fraction is dropped, so 404.7 reads as 404; an absent or null code counts as 200, while
    // a text throws.
    log.statusCode = partnerWholeNumber(object, "status_code").value_or(200);
    log.durationMs = partnerWholeNumber(object, "duration_ms").value_or(0);
    log.requestId = partnerText(object, "request_id");
    log.createdAt = partnerTimeOrNow(object, "created_at", now);
    return log;
}

}  // namespace tarvo
