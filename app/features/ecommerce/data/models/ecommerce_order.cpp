/*
 * Turns a pulled order and its lines into typed records, and decides from the result whether a
 * shipment can be created. The small helpers look up a key and pass its name on to the field
 * reader. Lines are parsed last, and an exception from one of them discards the whole order.
 */
#include "features/ecommerce/data/models/ecommerce_order.h"

#include "core/utils/json_record_fields.h"
#include "core/utils/type_error.h"
#include "features/ecommerce/data/models/ecommerce_record_fields.h"

namespace tarvo {

namespace {

std::optional<QString> orderText(const Json& object, const char* key) {
    return optionalTextField(presentField(object, key), key);
}

QString orderRequired(const Json& object, const char* key) { return requiredTextField(presentField(object, key), key); }

// Unset, "" and "  " all count as blank.
bool isBlankText(const std::optional<QString>& value) { return !value || value->trimmed().isEmpty(); }

}  // namespace

// Does not check that the JSON is an object; EcommerceOrder::fromJson does so before calling.
EcommerceOrderItem EcommerceOrderItem::fromJson(const Json& object) {
    EcommerceOrderItem item;
    item.id = orderRequired(object, "id");
    item.sku = orderText(object, "sku");
    item.name = orderText(object, "name").value_or(QString());
    item.quantity = optionalTruncatedField(presentField(object, "quantity"), "quantity");
    item.price = ecommerceAmount(object, "price");
    return item;
}

EcommerceOrder EcommerceOrder::fromJson(const Json& object) {
    if (!object.is_object()) throw TypeError(u"An order must be an object"_s);
    EcommerceOrder order;
    order.id = orderRequired(object, "id");
    order.integrationId = orderRequired(object, "integration_id");
    order.provider = orderRequired(object, "provider");
    order.externalOrderId = orderRequired(object, "external_order_id");
    order.externalOrderName = orderText(object, "external_order_name").value_or(QString());
    order.orderStatus = orderText(object, "order_status");
    order.financialStatus = orderText(object, "financial_status");
    order.fulfillmentStatus = orderText(object, "fulfillment_status");
    order.currency = orderText(object, "currency");
    // A missing total becomes 0 and can't be told from a real zero, whereas a line's price stays
    // unset.
    order.totalAmount = ecommerceAmount(object, "total_amount").value_or(0);
    order.customerName = orderText(object, "customer_name");
    order.customerPhone = orderText(object, "customer_phone");
    order.customerEmail = orderText(object, "customer_email");
    order.shippingAddress = orderText(object, "shipping_address");
    order.shippingCity = orderText(object, "shipping_city");
    order.shippingArea = orderText(object, "shipping_area");
    order.shipmentId = orderText(object, "shipment_id");
    order.delegatedAt = ecommerceDate(object, "delegated_at");
    order.createdAt = ecommerceDate(object, "created_at");
    if (const Json* items = presentField(object, "items"); items && items->is_array()) {
        for (const Json& item : *items) {
            if (!item.is_object()) throw TypeError(u"An order line must be an object"_s);
            order.items.append(EcommerceOrderItem::fromJson(item));
        }
    }
    return order;
}

// An id of " " counts as a shipment, so it also blocks canCreateShipment().
bool EcommerceOrder::hasShipment() const { return shipmentId && !shipmentId->isEmpty(); }

// With no shipment and an address of "5 Nile St", a phone of " " gives false and "0100" gives
// true; the phone's format is not checked.
bool EcommerceOrder::canCreateShipment() const {
    return !hasShipment() && !isBlankText(customerPhone) && !isBlankText(shippingAddress);
}

}  // namespace tarvo
