#include "features/branches/presentation/providers/branch_workspace_providers.h"

namespace tarvo {

const FutureProviderFamily<Json, qint64> branchOverviewStatsProvider(
    [](Ref&, const qint64&) -> QCoro::Task<Json> { co_return Json(); });

}  // namespace tarvo
