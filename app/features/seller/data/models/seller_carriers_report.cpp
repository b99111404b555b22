#include "features/seller/data/models/seller_carriers_report.h"

#include "features/seller/data/models/seller_json_rules.h"

namespace tarvo {

SellerCarriersReport SellerCarriersReport::fromJson(const Json& data) {
    return {sellerObjects<SellerCarrier>(data, "carriers", &SellerCarrier::fromJson)};
}

}  // namespace tarvo
