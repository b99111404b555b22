#include "features/branches/presentation/providers/branch_operations_providers.h"

namespace tarvo {

const FutureProviderFamily<Json, BranchShipmentsQuery> branchShipmentsProvider(
    [](Ref&, const BranchShipmentsQuery&) -> QCoro::Task<Json> { co_return Json(); });

const FutureProviderFamily<Json, BranchTransfersQuery> branchTransfersProvider(
    [](Ref&, const BranchTransfersQuery&) -> QCoro::Task<Json> { co_return Json(); });

const FutureProviderFamily<Json, QString> branchManifestItemsProvider(
    [](Ref&, const QString&) -> QCoro::Task<Json> { co_return Json(); });

}  // namespace tarvo
