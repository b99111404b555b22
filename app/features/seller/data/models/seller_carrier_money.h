#pragma once

#include "core/utils/json.h"

namespace tarvo {

// What a carrier has done with the shop's cash, all time: collected from customers, kept as its fees,
// transferred to the shop, and the balance it still holds (negative when the shop owes it).
struct SellerCarrierMoney {
    double collected = 0;
    double fees = 0;
    double transferred = 0;
    double balance = 0;

    // Each amount read tolerantly; a missing or unreadable one is 0.
    static SellerCarrierMoney fromJson(const Json& json);
};

}  // namespace tarvo
