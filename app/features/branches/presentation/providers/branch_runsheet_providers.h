#pragma once

#include "core/utils/json.h"
#include "features/branches/data/models/branch_page_result.h"
#include "framework/state/future_provider.h"

namespace tarvo {

// The runsheets of a branch (the key) for its workspace tab: held empty until that tab reads them. Each
// waits for the branch's access decision and follows it; the workspace's refresh and runsheet creation
// invalidate them for their branch.
extern const FutureProviderFamily<BranchPageResult<Json>, qint64> branchRunsheetListProvider;
extern const FutureProviderFamily<Json, qint64> branchRunsheetSummaryProvider;

}  // namespace tarvo
