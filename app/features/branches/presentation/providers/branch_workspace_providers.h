#pragma once

#include "core/utils/json.h"
#include "framework/state/future_provider.h"

namespace tarvo {

// The overview counters of one branch's workspace, by branch id.
extern const FutureProviderFamily<Json, qint64> branchOverviewStatsProvider;

}  // namespace tarvo
