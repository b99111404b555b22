#pragma once

#include "features/operations/data/models/operations_today.h"
#include "framework/state/future_provider.h"

namespace tarvo {

// Today's operations picture (GET /api/v1/operations/today), read again whenever todayRefreshProvider
// changes or another user signs in; the changes of one turn of the event loop give one read. All zeros, without a request, for roles other than the platform
// owner, administrators, operation staff, hub managers and customer service.
extern const FutureProvider<OperationsToday> operationsTodayProvider;

}  // namespace tarvo
