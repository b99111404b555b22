/*
 * Builds the outcome of one returned code, from a server row or from the bare code when no order
 * was found, so that both kinds fit in one list.
 */
#include "features/seller/data/models/seller_return_result.h"

#include "core/utils/json_record_fields.h"
#include "features/seller/data/models/seller_json_rules.h"

namespace tarvo {

SellerReturnResult SellerReturnResult::fromJson(const Json& json) {
    SellerReturnResult result{sellerText(json, "code"), sellerText(json, "result"), std::nullopt,
                              sellerOptionalText(json, "error")};
    // Set only when the row holds an object, so a code without an order stays apart from an order
    // whose fields are empty.
    if (const Json* shipment = json.is_object() ? objectField(json, "shipment") : nullptr)
        result.shipment = SellerOrderBrief::fromJson(*shipment);
    return result;
}

SellerReturnResult SellerReturnResult::missing(const QString& code) { return {code, u"missing"_s, {}, {}}; }

}  // namespace tarvo
