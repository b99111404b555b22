/*
 * Converts inbound requests and their lines between backend JSON and the model. Reading goes
 * through the shared strict readers, so one bad field, in the request or in one of its lines,
 * throws and yields no request at all. Writing starts from the common identity keys and adds the
 * record's own.
 */
#include "features/fulfillment/data/models/fulfillment_inbound_request.h"

#include "core/utils/iso_date_time.h"
#include "features/fulfillment/data/models/fulfillment_json_rules.h"

namespace tarvo {

FulfillmentInboundItem FulfillmentInboundItem::fromJson(const Json& json) {
    FulfillmentInboundItem item;
    item.id = fulfillmentText(json, "id");
    item.companyId = fulfillmentOptionalText(json, "company_id");
    item.inboundRequestId = fulfillmentText(json, "inbound_request_id");
    item.productId = fulfillmentText(json, "product_id");
    item.expectedQuantity = fulfillmentInteger(json, "expected_quantity", 0);
    item.receivedQuantity = fulfillmentInteger(json, "received_quantity", 0);
    return item;
}

// An empty id is left out, and fromJson would then refuse the result, since it requires "id".
Json FulfillmentInboundItem::toJson() const {
    Json out = fulfillmentIdentity(id, companyId);
    out["inbound_request_id"] = inboundRequestId;
    out["product_id"] = productId;
    out["expected_quantity"] = expectedQuantity;
    out["received_quantity"] = receivedQuantity;
    return out;
}

FulfillmentInboundRequest FulfillmentInboundRequest::fromJson(const Json& json) {
    FulfillmentInboundRequest request;
    request.id = fulfillmentText(json, "id");
    request.companyId = fulfillmentOptionalText(json, "company_id");
    request.merchantId = fulfillmentText(json, "merchant_id");
    // The status must still be text or absent: a number throws in the reader before the mapping to
    // pending is reached.
    request.status = inboundRequestStatusFrom(fulfillmentOptionalText(json, "status"));
    request.expectedDate = fulfillmentOptionalDate(json, "expected_date");
    request.notes = fulfillmentOptionalText(json, "notes");
    request.createdAt = fulfillmentDate(json, "created_at");
    request.updatedAt = fulfillmentDate(json, "updated_at");
    request.items = fulfillmentLines<FulfillmentInboundItem>(json, "items");
    return request;
}

// This is no full copy of the request: fromJson requires both record dates, which are not written
// here.
Json FulfillmentInboundRequest::toJson() const {
    Json out = fulfillmentIdentity(id, companyId);
    out["merchant_id"] = merchantId;
    out["status"] = inboundRequestStatusName(status);
    // Absent optional values leave their key out instead of writing null.
    if (expectedDate) out["expected_date"] = isoDateTimeText(*expectedDate);
    if (notes) out["notes"] = *notes;
    return out;
}

}  // namespace tarvo
