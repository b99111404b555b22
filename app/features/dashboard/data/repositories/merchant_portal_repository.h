#pragma once

#include <qcoro/qcorotask.h>

namespace tarvo {

struct MerchantPortalHomeData;

// The signed-in merchant's own figures, through the process's REST client; the backend answers for the
// merchant of the token, so no request names one. It keeps no state.
class MerchantPortalRepository {
public:
    // GET /api/v1/merchant/summary and GET /api/v1/merchant/payout-summary, sent together, each read
    // from its answer's "data". A failure of either reaches the caller once both have answered.
    QCoro::Task<MerchantPortalHomeData> getHomeData() const;
};

}  // namespace tarvo
