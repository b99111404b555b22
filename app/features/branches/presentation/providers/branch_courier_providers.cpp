/*
 * Supplies the courier repository and each branch's courier list, which is fetched after the
 * branch's access decision has come and authorized the user.
 */
#include "features/branches/presentation/providers/branch_courier_providers.h"

#include "features/branches/data/repositories/branch_courier_repository.h"
#include "features/branches/presentation/providers/branch_workspace_providers.h"

namespace tarvo {

const Provider<std::shared_ptr<const BranchCourierRepository>> branchCourierRepositoryProvider([](Ref&) {
    return std::make_shared<const BranchCourierRepository>();
});

const FutureProviderFamily<QList<BranchCourierItem>, qint64> branchCouriersListProvider(
    [](Ref& ref, const qint64& branchId) -> QCoro::Task<QList<BranchCourierItem>> {
        // Copied before the first co_await, as the key reference may be gone when the coroutine
        // resumes.
        const qint64 id = branchId;
        const auto repository = ref.watch(branchCourierRepositoryProvider);
        const BranchAccessDecision decision = co_await ref.watch(branchAccessDecisionProvider(id).future());
        // A refusal ends in a normal empty result, where the assignment rosters throw StateError.
        if (!decision.isAuthorized()) co_return QList<BranchCourierItem>();
        co_return co_await repository->fetchBranchCouriers(id);
    });

}  // namespace tarvo
