/*
 * Turns a customer's feedback into its JSON body; "rating" is written even at its default 0, while
 * a blank comment leaves no key.
 */
#include "features/operations/data/models/service/customer_feedback.h"

#include "core/network/request_texts.h"

namespace tarvo {

Json CustomerFeedback::toJson() const {
    Json body = Json::object();
    body["tracking_number"] = trackingNumber.trimmed();
    body["customer_phone"] = customerPhone.trimmed();
    body["rating"] = rating;
    putUnlessBlank(body, "comment", comment);
    return body;
}

}  // namespace tarvo
