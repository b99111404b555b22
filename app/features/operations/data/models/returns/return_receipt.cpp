/*
 * Builds the request body that reports a received return.
 */
#include "features/operations/data/models/returns/return_receipt.h"

#include "core/network/request_texts.h"

namespace tarvo {

Json ReturnReceipt::toJson() const {
    Json body = Json::object();
    body["tracking_number"] = trackingNumber.trimmed();
    putTrimmedUnlessBlank(body, "reason", reason);
    // Tests presence, not value, so a given quantity of 0 is still sent.
    if (receivedQuantity) body["received_quantity"] = *receivedQuantity;
    body["item_condition"] = itemCondition;
    body["return_shipping_fee"] = returnShippingFee;
    return body;
}

}  // namespace tarvo
