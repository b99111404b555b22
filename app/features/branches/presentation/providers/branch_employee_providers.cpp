/*
 * Loads a branch's employee roster behind its access decision and keeps the section chosen for
 * each branch. The roster waits for the decision, then either asks the repository or answers from
 * the decision alone.
 */
#include "features/branches/presentation/providers/branch_employee_providers.h"

#include "features/branches/data/repositories/branch_employee_repository.h"
#include "features/branches/presentation/providers/branch_workspace_providers.h"

namespace tarvo {

namespace {

// Gives the empty roster a hub that still carries the requested id, with no company attached.
Hub placeholderHub(qint64 id) {
    Hub hub;
    hub.id = id;
    hub.name = u"فرع #"_s + QString::number(id);
    hub.companyId = QString();
    hub.isActive = false;
    return hub;
}

}  // namespace

const Provider<std::shared_ptr<const BranchEmployeeRepository>> branchEmployeeRepositoryProvider([](Ref&) {
    return std::make_shared<const BranchEmployeeRepository>();
});

const FutureProviderFamily<BranchEmployeeRoster, qint64> branchEmployeesRosterProvider(
    [](Ref& ref, const qint64& branchId) -> QCoro::Task<BranchEmployeeRoster> {
        // The key arrives by reference and a coroutine frame keeps just that reference, so it is
        // copied before the first suspension.
        const qint64 id = branchId;
        const auto repository = ref.watch(branchEmployeeRepositoryProvider);
        const BranchAccessDecision decision = co_await ref.watch(branchAccessDecisionProvider(id).future());
        // An authorized decision without a hub also ends in the empty roster, because the fetch
        // dereferences the hub.
        if (decision.isAuthorized() && decision.hub)
            co_return co_await repository->fetchBranchEmployeeRoster(id, *decision.hub, decision.managerParity);
        co_return BranchEmployeeRoster{.hub = decision.hub.value_or(placeholderHub(id))};
    });

const NotifierProviderFamily<BranchEmployeeFilterNotifier, qint64> branchEmployeeFilterProvider(
    [](const qint64&) { return std::make_unique<BranchEmployeeFilterNotifier>(); });

}  // namespace tarvo
