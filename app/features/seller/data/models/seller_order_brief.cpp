/*
 * Reads an order brief by aggregate initialisation in field order, choosing beforehand which of
 * two keys supplies the city.
 */
#include "features/seller/data/models/seller_order_brief.h"

#include "core/utils/json_record_fields.h"
#include "features/seller/data/models/seller_json_rules.h"

namespace tarvo {

SellerOrderBrief SellerOrderBrief::fromJson(const Json& json) {
    // Presence alone decides: a blank "customer_city" still wins over "city", and the city then
    // reads as none.
    const bool hasCustomerCity = json.is_object() && presentField(json, "customer_city");
    return {sellerText(json, "id"),
            sellerText(json, "tracking_number"),
            sellerOptionalText(json, "external_reference"),
            sellerOptionalText(json, "customer_name"),
            sellerOptionalText(json, hasCustomerCity ? "customer_city" : "city"),
            sellerAmount(json, "amount_to_collect")};
}

}  // namespace tarvo
