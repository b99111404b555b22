/*
 * Turns a customer's delivery request into its JSON body: the three fixed keys are written first,
 * and the optional ones only when there is something to send.
 */
#include "features/operations/data/models/service/customer_delivery_request.h"

#include "core/network/request_texts.h"
#include "core/utils/iso_date_time.h"

namespace tarvo {

Json CustomerDeliveryRequest::toJson() const {
    Json body = Json::object();
    body["tracking_number"] = trackingNumber.trimmed();
    body["customer_phone"] = customerPhone.trimmed();
    body["request_type"] = requestType;
    // Without a date the key is absent, not null.
    if (requestedDeliveryDate) body["requested_delivery_date"] = isoDateTimeText(*requestedDeliveryDate);
    putUnlessBlank(body, "requested_address", requestedAddress);
    putUnlessBlank(body, "notes", notes);
    return body;
}

}  // namespace tarvo
