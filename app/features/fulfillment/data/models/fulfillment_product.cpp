/*
 * Converts a merchant's product between backend JSON and the model, using the strict readers
 * shared by the fulfillment records.
 */
#include "features/fulfillment/data/models/fulfillment_product.h"

#include "core/utils/json_record_fields.h"
#include "features/fulfillment/data/models/fulfillment_json_rules.h"

namespace tarvo {

FulfillmentProduct FulfillmentProduct::fromJson(const Json& json) {
    FulfillmentProduct product;
    product.id = fulfillmentText(json, "id");
    product.companyId = fulfillmentOptionalText(json, "company_id");
    product.merchantId = fulfillmentText(json, "merchant_id");
    product.sku = fulfillmentText(json, "sku");
    product.barcode = fulfillmentOptionalText(json, "barcode");
    product.name = fulfillmentText(json, "name");
    product.weight = fulfillmentAmount(json, "weight", u"Invalid fulfillment product weight"_s);
    product.dimensions = fulfillmentObject(json, "dimensions");
    // A missing or null flag gives true, so a product is inactive only when the backend says
    // false.
    product.isActive = fulfillmentFlag(json, "is_active", true);
    product.createdAt = fulfillmentDate(json, "created_at");
    product.updatedAt = fulfillmentDate(json, "updated_at");
    return product;
}

Json FulfillmentProduct::toJson() const {
    Json out = fulfillmentIdentity(id, companyId);
    out["merchant_id"] = merchantId;
    out["sku"] = sku;
    // Barcode and dimensions are written as null when absent, unlike the optional fields of orders
    // and inbound requests, whose keys are left out. A reader of this JSON therefore finds both
    // keys in every product, and fromJson takes the null as absent again.
    out["barcode"] = jsonOrNull(barcode);
    out["name"] = name;
    out["weight"] = weight;
    out["dimensions"] = dimensions.value_or(Json(nullptr));
    out["is_active"] = isActive;
    return out;
}

}  // namespace tarvo
