/*
 * Fills the four amounts by aggregate initialisation, so the reads must stay in the order the
 * struct declares its fields.
 */
#include "features/seller/data/models/seller_carrier_money.h"

#include "features/seller/data/models/seller_json_rules.h"

namespace tarvo {

SellerCarrierMoney SellerCarrierMoney::fromJson(const Json& json) {
    return {sellerAmount(json, "collected"), sellerAmount(json, "fees"), sellerAmount(json, "transferred"),
            sellerAmount(json, "balance")};
}

}  // namespace tarvo
