#pragma once

#include "core/utils/json.h"

#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <functional>
#include <optional>

namespace tarvo {

struct CsExceptionsPage;
struct ReturnRequestsPage;

// Customer service's two short queues: the open shipment cases and the returns waiting for handling.
// Its two fetchers are fixed when it is made; it keeps no other state.
class CustomerServiceApi {
public:
    static constexpr int exceptionsPageSize = 15;
    static constexpr int returnRequestsLimit = 20;

    // (limit, offset, severity or stage filter) to the backend's answer.
    using Fetcher = std::function<QCoro::Task<Json>(int, int, std::optional<QString>)>;

    CustomerServiceApi(Fetcher exceptions, Fetcher returnRequests);
    // Over the process's REST client: GET /api/v1/exceptions with "limit", "offset" and "severity" when
    // given; GET /api/v1/returns with "limit", "offset" and "status" = the stage when given.
    static CustomerServiceApi overRest();

    // 15 cases from `offset`, without a severity filter.
    QCoro::Task<CsExceptionsPage> exceptionsPage(int offset) const;
    // The first 20 returns of the stage (any stage without one).
    QCoro::Task<ReturnRequestsPage> returnsPage(std::optional<QString> stage) const;

private:
    Fetcher exceptions_;
    Fetcher returnRequests_;
};

}  // namespace tarvo
