/*
 * Turns a support contact into its JSON body, where each of the seven keys is written, so an empty
 * field shows as null instead of going missing.
 */
#include "features/operations/data/models/service/support_interaction_form.h"

#include "core/network/request_texts.h"

namespace tarvo {

Json SupportInteractionForm::toJson() const {
    Json body = Json::object();
    body["complaint_id"] = trimmedOrNull(ticketId);
    body["shipment_id"] = trimmedOrNull(shipmentId);
    body["direction"] = direction;
    body["channel"] = channel;
    body["contact_name"] = trimmedOrNull(contactName);
    body["contact_phone"] = trimmedOrNull(contactPhone);
    body["summary"] = summary.trimmed();
    return body;
}

}  // namespace tarvo
