#pragma once

#include "features/dashboard/data/models/merchant_payout_summary.h"
#include "features/dashboard/data/models/merchant_portal_summary.h"

namespace tarvo {

// What the merchant's home shows, read together: the shipments by stage and the money position.
struct MerchantPortalHomeData {
    MerchantPortalSummary summary;
    MerchantPayoutSummary payout;

    friend bool operator==(const MerchantPortalHomeData&, const MerchantPortalHomeData&) = default;
};

}  // namespace tarvo
