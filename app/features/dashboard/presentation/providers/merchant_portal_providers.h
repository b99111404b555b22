#pragma once

#include "features/dashboard/data/models/merchant_portal_home_data.h"
#include "framework/state/future_provider.h"

namespace tarvo {

// The signed-in merchant's home figures; read again after every money change, and when another user
// signs in.
extern const FutureProvider<MerchantPortalHomeData> merchantPortalHomeDataProvider;

}  // namespace tarvo
