#pragma once

#include "features/operations/data/models/exceptions/exceptions_summary.h"
#include "framework/state/future_provider.h"
#include "framework/state/provider.h"

#include <memory>

namespace tarvo {

class ExceptionsApi;

// The exceptions access of the signed-in user, made afresh when another user signs in or out.
extern const Provider<std::shared_ptr<const ExceptionsApi>> exceptionsApiProvider;
// The open exceptions as the dashboards count them; they invalidate it on their refresh.
extern const FutureProvider<ExceptionsSummary> exceptionsSummaryProvider;

}  // namespace tarvo
