/*
 * Builds the request body for a delivery attempt; the status goes out as given, and the next
 * attempt's time only when one is set.
 */
#include "features/operations/data/models/follow_up/delivery_attempt_form.h"

#include "core/network/request_texts.h"
#include "core/utils/iso_date_time.h"

namespace tarvo {

Json DeliveryAttemptForm::toJson() const {
    Json body = Json::object();
    body["status"] = status;
    putTrimmedUnlessBlank(body, "reason", reason);
    if (nextAttemptAt) body["next_attempt_at"] = localIsoDateTime(*nextAttemptAt);
    putTrimmedUnlessBlank(body, "notes", notes);
    return body;
}

}  // namespace tarvo
