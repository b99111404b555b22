/*
 * Reads one city row by aggregate initialisation, in the order the fields are declared; missing
 * counts become 0, while a missing rate stays none.
 */
#include "features/seller/data/models/seller_city_stats.h"

#include "features/seller/data/models/seller_json_rules.h"

namespace tarvo {

SellerCityStats SellerCityStats::fromJson(const Json& json) {
    return {sellerText(json, "city"),
            sellerInteger(json, "handed"),
            sellerInteger(json, "delivered"),
            sellerInteger(json, "returned"),
            sellerInteger(json, "with_carrier"),
            sellerOptionalRate(json, "delivery_rate")};
}

}  // namespace tarvo
