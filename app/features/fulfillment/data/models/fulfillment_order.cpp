/*
 * Converts fulfillment orders and their lines between backend JSON and the model. An order reads
 * its lines through the item reader, so a line without a price fails the whole order. Writing
 * begins with the identity keys, then adds the order's fields and leaves the lines to be written
 * separately.
 */
#include "features/fulfillment/data/models/fulfillment_order.h"

#include "features/fulfillment/data/models/fulfillment_json_rules.h"

namespace tarvo {

FulfillmentOrderItem FulfillmentOrderItem::fromJson(const Json& json) {
    FulfillmentOrderItem item;
    item.id = fulfillmentText(json, "id");
    item.companyId = fulfillmentOptionalText(json, "company_id");
    item.orderId = fulfillmentText(json, "order_id");
    item.productId = fulfillmentText(json, "product_id");
    // Only a missing or null quantity becomes 1; a 0 that was sent stays 0.
    item.quantity = fulfillmentInteger(json, "quantity", 1);
    // A price has no default, because a line read as costing 0 would hide a faulty answer.
    item.price = fulfillmentAmount(json, "price", u"Invalid fulfillment item price"_s);
    return item;
}

Json FulfillmentOrderItem::toJson() const {
    Json out = fulfillmentIdentity(id, companyId);
    out["order_id"] = orderId;
    out["product_id"] = productId;
    out["quantity"] = quantity;
    out["price"] = price;
    return out;
}

FulfillmentOrder FulfillmentOrder::fromJson(const Json& json) {
    FulfillmentOrder order;
    order.id = fulfillmentText(json, "id");
    order.companyId = fulfillmentOptionalText(json, "company_id");
    order.merchantId = fulfillmentText(json, "merchant_id");
    order.shipmentId = fulfillmentOptionalText(json, "shipment_id");
    // Unknown text becomes pending, but a status that is not text throws before it gets to the
    // mapping.
    order.status = fulfillmentOrderStatusFrom(fulfillmentOptionalText(json, "status"));
    order.customerName = fulfillmentText(json, "customer_name");
    order.customerPhone = fulfillmentText(json, "customer_phone");
    order.customerAddress = fulfillmentText(json, "customer_address");
    order.city = fulfillmentText(json, "city");
    order.notes = fulfillmentOptionalText(json, "notes");
    order.amountToCollect = fulfillmentAmount(json, "amount_to_collect", u"Invalid fulfillment COD"_s);
    order.createdAt = fulfillmentDate(json, "created_at");
    order.updatedAt = fulfillmentDate(json, "updated_at");
    order.items = fulfillmentLines<FulfillmentOrderItem>(json, "items");
    return order;
}

Json FulfillmentOrder::toJson() const {
    Json out = fulfillmentIdentity(id, companyId);
    out["merchant_id"] = merchantId;
    // An order without a shipment has no "shipment_id" key at all, rather than a null one.
    if (shipmentId) out["shipment_id"] = *shipmentId;
    out["status"] = fulfillmentOrderStatusName(status);
    out["customer_name"] = customerName;
    out["customer_phone"] = customerPhone;
    out["customer_address"] = customerAddress;
    out["city"] = city;
    if (notes) out["notes"] = *notes;
    out["amount_to_collect"] = amountToCollect;
    return out;
}

}  // namespace tarvo
