/*
 * Runs the staff changes of branches and makes the views that depend on them read again. An action
 * wraps its repository call in refreshingAfter and hands that to runAction, which yields the
 * outcome for the screen. The refresh happens inside the action, so the affected providers are
 * already invalidated when the outcome arrives.
 */
#include "features/branches/presentation/providers/branch_mutation_controller.h"

#include "features/branches/data/models/branch_server_exception.h"
#include "features/branches/data/repositories/branch_mutation_repository.h"
#include "features/branches/presentation/providers/branch_membership_providers.h"
#include "features/branches/presentation/providers/branch_mutation_providers.h"

#include <type_traits>

namespace tarvo {

const NotifierProvider<BranchMutationController> branchMutationControllerProvider;

// Owns the task of the change and awaits it, with R deduced from the repository call. An exception
// other than BranchResultUnreadable passes straight through, so a refused change leaves the views
// as they are.
template <typename R>
QCoro::Task<R> BranchMutationController::refreshingAfter(QCoro::Task<R> change) {
    try {
        // A void task has no value to hold across the refresh, so it needs its own branch.
        if constexpr (std::is_void_v<R>) {
            co_await std::move(change);
            refreshStaffViews();
        } else {
            // The result is held while the views are invalidated, so the caller gets it after the
            // refresh was requested.
            R result = co_await std::move(change);
            refreshStaffViews();
            co_return result;
        }
    } catch (const BranchResultUnreadable&) {
        // The server took the change; only its answer could not be read.
        refreshStaffViews();
        // Thrown on so that the action still ends as a failure, even though the views were
        // refreshed.
        throw;
    }
}

// A new provider that shows staff assignments belongs in this list too, or it keeps its old data
// after a change.
void BranchMutationController::refreshStaffViews() {
    ref().invalidate(branchManagerParityProvider);
    ref().invalidate(branchMembershipsProvider);
    ref().invalidate(staffScopeReportProvider);
}

QCoro::Task<ActionOutcome<MoveBranchResult>> BranchMutationController::moveProfile(QString profileId,
                                                                                   std::optional<QString> reason,
                                                                                   qint64 targetHubId) {
    // The arguments are captured by copy, so they stay valid whenever runAction calls the lambda.
    // The lambda awaits nothing itself; it returns the wrapped task.
    return runAction([this, profileId, reason, targetHubId] {
        const auto repository = ref().read(branchMutationRepositoryProvider);
        return refreshingAfter(repository->moveProfileBranch(profileId, reason, targetHubId));
    });
}

QCoro::Task<ActionOutcome<ManagerAssignResult>> BranchMutationController::assignManager(qint64 hubId,
                                                                                        QString managerProfileId,
                                                                                        std::optional<QString> reason) {
    return runAction([this, hubId, managerProfileId, reason] {
        // Read, not watched: an action needs the repository once and must not make the controller
        // depend on it.
        const auto repository = ref().read(branchMutationRepositoryProvider);
        return refreshingAfter(repository->assignBranchManager(hubId, managerProfileId, reason));
    });
}

// The end comes first and the start last. Both are QDateTime, so swapping them still compiles.
QCoro::Task<ActionOutcome<HelpGrantResult>> BranchMutationController::grantHelp(QDateTime end, qint64 hubId,
                                                                                QString profileId,
                                                                                std::optional<QString> reason,
                                                                                QDateTime start) {
    return runAction([this, end, hubId, profileId, reason, start] {
        const auto repository = ref().read(branchMutationRepositoryProvider);
        return refreshingAfter(repository->grantBranchHelp(end, hubId, profileId, reason, start));
    });
}

// The reason stands before the scope. A plain QString converts to the optional, so two plain
// strings in the wrong order still compile.
QCoro::Task<ActionOutcome<>> BranchMutationController::classifyScope(QString profileId, std::optional<QString> reason,
                                                                     QString scope) {
    return runAction([this, profileId, reason, scope] {
        const auto repository = ref().read(branchMutationRepositoryProvider);
        return refreshingAfter(repository->classifyStaffScope(profileId, reason, scope));
    });
}

}  // namespace tarvo
