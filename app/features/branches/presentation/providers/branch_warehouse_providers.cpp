#include "features/branches/presentation/providers/branch_warehouse_providers.h"

namespace tarvo {

const FutureProviderFamily<Json, qint64> branchWarehouseSummaryProvider(
    [](Ref&, const qint64&) -> QCoro::Task<Json> { co_return Json(); });

const FutureProviderFamily<Json, BranchWarehouseQuery> branchWarehouseShipmentsProvider(
    [](Ref&, const BranchWarehouseQuery&) -> QCoro::Task<Json> { co_return Json(); });

}  // namespace tarvo
