#pragma once

#include "core/utils/json.h"
#include "framework/state/future_provider.h"

namespace tarvo {

// A branch's report snapshot, by branch id. Not loaded here yet; whoever changes a transfer already
// invalidates it (invalidateTransferScopes).
extern const FutureProviderFamily<Json, qint64> branchReportsSnapshotProvider;

}  // namespace tarvo
