#pragma once

#include "core/utils/json.h"

#include <qcoro/qcorotask.h>

namespace tarvo {

// The sales representatives' one write: the backend offers only their creation. Failures are the
// backend's errors.
class SalesAgentsRepository {
public:
    // POST /api/v1/sales-agents; the answer is not read.
    QCoro::Task<void> storeAgent(Json body) const;
};

}  // namespace tarvo
