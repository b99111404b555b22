/*
 * Builds one webhook delivery record from decoded JSON. A payload that is no object, or a text or
 * count of the wrong kind, throws and drops the whole record, while unreadable times do not.
 */
#include "features/admin/data/models/partner_webhook_delivery.h"

#include "features/admin/data/models/partner_record_fields.h"

namespace tarvo {

PartnerWebhookDelivery PartnerWebhookDelivery::fromJson(const Json& object, const QDateTime& now) {
    PartnerWebhookDelivery delivery;
    delivery.id = partnerText(object, "id");
    delivery.endpointId = partnerText(object, "endpoint_id");
    delivery.companyId = partnerText(object, "company_id");
    delivery.eventId = partnerText(object, "event_id");
    delivery.eventType = partnerText(object, "event_type");
    delivery.payload = partnerObject(object, "payload");
    delivery.attemptCount = partnerWholeNumber(object, "attempt_count").value_or(0);
    delivery.maxAttempts = partnerWholeNumber(object, "max_attempts").value_or(5);
    // An absent status becomes "pending", which mayBeResent() does not accept.
    delivery.status = partnerOptionalText(object, "status").value_or(u"pending"_s);
    // Has no default, unlike the two counts above, so a delivery without an HTTP status stays
    // distinct from one with a number.
    delivery.httpStatus = partnerWholeNumber(object, "http_status");
    delivery.responseSummary = partnerOptionalText(object, "response_summary");
    delivery.nextRetryAt = partnerOptionalTime(object, "next_retry_at");
    delivery.deliveredAt = partnerOptionalTime(object, "delivered_at");
    delivery.createdAt = partnerTimeOrNow(object, "created_at", now);
    delivery.updatedAt = partnerTimeOrNow(object, "updated_at", now);
    return delivery;
}

}  // namespace tarvo
