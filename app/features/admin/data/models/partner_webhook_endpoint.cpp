/*
 * Builds one webhook endpoint record from decoded JSON, throwing TypeError when a text, the event
 * list or the flag has the wrong kind.
 */
#include "features/admin/data/models/partner_webhook_endpoint.h"

#include "features/admin/data/models/partner_record_fields.h"

namespace tarvo {

PartnerWebhookEndpoint PartnerWebhookEndpoint::fromJson(const Json& object, const QDateTime& now) {
    PartnerWebhookEndpoint endpoint;
    endpoint.id = partnerText(object, "id");
    endpoint.companyId = partnerText(object, "company_id");
    endpoint.name = partnerText(object, "name");
    endpoint.url = partnerText(object, "url");
    endpoint.subscribedEvents = partnerTextList(object, "subscribed_events");
    // An endpoint whose flag is absent or null counts as active; only a JSON false turns it off.
    endpoint.isActive = partnerActiveFlag(object, "is_active");
    endpoint.createdAt = partnerTimeOrNow(object, "created_at", now);
    endpoint.updatedAt = partnerTimeOrNow(object, "updated_at", now);
    return endpoint;
}

}  // namespace tarvo
