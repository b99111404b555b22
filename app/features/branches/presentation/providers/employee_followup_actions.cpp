/*
 * Saves the branches a person follows, one save at a time, and then refreshes what was read from
 * them. setBranches reduces the outcome of runAction to a bool, while saveAndRefresh does the
 * work.
 */
#include "features/branches/presentation/providers/employee_followup_actions.h"

#include "features/branches/data/repositories/employee_followup_repository.h"
#include "features/branches/presentation/providers/employee_followup_providers.h"

namespace tarvo {

const NotifierProvider<EmployeeFollowupActions> employeeFollowupActionsProvider;

QCoro::Task<bool> EmployeeFollowupActions::setBranches(QList<qint64> hubIds, QString profileId) {
    if (state().isLoading()) co_return false;
    const ActionOutcome<> outcome =
        co_await runAction([this, hubIds, profileId] { return saveAndRefresh(hubIds, profileId); });
    co_return bool(outcome);
}

QCoro::Task<void> EmployeeFollowupActions::saveAndRefresh(QList<qint64> hubIds, QString profileId) {
    const auto repository = ref().read(employeeFollowupRepositoryProvider);
    // A failure here leaves the coroutine before the invalidations, so the cached lists stay as
    // they were.
    co_await repository->setFollowupBranches(hubIds, profileId);
    ref().invalidate(employeeFollowupHubIdsProvider(profileId));
    ref().invalidate(followupSummaryProvider);
}

}  // namespace tarvo
