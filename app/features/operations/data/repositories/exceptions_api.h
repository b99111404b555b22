#pragma once

#include <qcoro/qcorotask.h>

namespace tarvo {

struct ExceptionsSummary;

// The company's open operational exceptions as the dashboards count them. It holds no state.
class ExceptionsApi {
public:
    // GET /api/v1/exceptions/summary with "limit" 20 and "include_rows" 0, read with
    // ExceptionsSummary::fromJsonSafe; the REST client's BackendApiException and a count's TypeError
    // pass through.
    QCoro::Task<ExceptionsSummary> summary() const;
};

}  // namespace tarvo
