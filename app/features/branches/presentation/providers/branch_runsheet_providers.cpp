#include "features/branches/presentation/providers/branch_runsheet_providers.h"

#include "features/branches/presentation/providers/branch_workspace_providers.h"

namespace tarvo {

const FutureProviderFamily<BranchPageResult<Json>, qint64> branchRunsheetListProvider(
    [](Ref& ref, const qint64& branchId) -> QCoro::Task<BranchPageResult<Json>> {
        co_await ref.watch(branchAccessDecisionProvider(branchId).future());
        co_return BranchPageResult<Json>::empty();
    });

const FutureProviderFamily<Json, qint64> branchRunsheetSummaryProvider([](Ref& ref,
                                                                          const qint64& branchId) -> QCoro::Task<Json> {
    co_await ref.watch(branchAccessDecisionProvider(branchId).future());
    co_return Json::object();
});

}  // namespace tarvo
