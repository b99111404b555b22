/*
 * Runs the two courier changes as controller actions. Each wraps a coroutine in runAction(), calls
 * the courier repository and, once the call has succeeded, passes the touched branches to
 * refreshBranches(), which invalidates the results that depend on them. An exception from the
 * repository skips the refresh and leaves the outcome to runAction().
 */
#include "features/branches/presentation/providers/branch_courier_controller.h"

#include "features/branches/data/repositories/branch_courier_repository.h"
#include "features/branches/presentation/providers/branch_courier_providers.h"
#include "features/branches/presentation/providers/branch_membership_providers.h"
#include "features/branches/presentation/providers/branch_workspace_providers.h"

namespace tarvo {

namespace {

// One batch, so that a list invalidated beside the access decision it waits for loads once.
void refreshBranches(Ref& ref, const QList<qint64>& branches, bool withParity) {
    ref.container().batch([&] {
        for (const qint64 branch : branches) {
            ref.invalidate(branchCouriersListProvider(branch));
            ref.invalidate(branchOverviewStatsProvider(branch));
        }
        // The memberships and the parity are not keyed by branch, so they are invalidated once,
        // outside the loops.
        ref.invalidate(branchMembershipsProvider);
        if (withParity) ref.invalidate(branchManagerParityProvider);
        for (const qint64 branch : branches) ref.invalidate(branchAccessDecisionProvider(branch));
    });
}

}  // namespace

const NotifierProvider<BranchCourierController> branchCourierControllerProvider;

QCoro::Task<ActionOutcome<MoveBranchResult>> BranchCourierController::moveCourier(QString profileId,
                                                                                 std::optional<QString> reason,
                                                                                 qint64 sourceBranchId,
                                                                                 qint64 targetBranchId) {
    // The arguments are captured by copy, because this function is no coroutine itself and its
    // parameters end when it returns the task.
    return runAction([this, profileId, reason, sourceBranchId, targetBranchId]() -> QCoro::Task<MoveBranchResult> {
        const auto repository = ref().read(branchCourierRepositoryProvider);
        const MoveBranchResult result = co_await repository->moveCourierBranch(profileId, reason, targetBranchId);
        // A move from branch 3 to branch 8 refreshes the couriers, counters and decisions of both,
        // since one may lose the courier and the other gain him, plus the memberships and the
        // parity.
        refreshBranches(ref(), QList<qint64>{sourceBranchId, targetBranchId}, true);
        co_return result;
    });
}

QCoro::Task<ActionOutcome<HelpGrantResult>> BranchCourierController::grantHelp(QDateTime end, qint64 helpBranchId,
                                                                               QString profileId,
                                                                               std::optional<QString> reason,
                                                                               QDateTime start) {
    return runAction([this, end, helpBranchId, profileId, reason, start]() -> QCoro::Task<HelpGrantResult> {
        const auto repository = ref().read(branchCourierRepositoryProvider);
        const HelpGrantResult result = co_await repository->grantCourierHelp(end, helpBranchId, profileId, reason, start);
        // The false leaves the manager parity as it is, since help is not a permanent move.
        refreshBranches(ref(), {helpBranchId}, false);
        co_return result;
    });
}

}  // namespace tarvo
