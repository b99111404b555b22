#include "features/branches/presentation/providers/branch_reports_providers.h"

namespace tarvo {

const FutureProviderFamily<Json, qint64> branchReportsSnapshotProvider(
    [](Ref&, const qint64&) -> QCoro::Task<Json> { co_return Json(); });

}  // namespace tarvo
