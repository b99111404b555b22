/*
 * Reads the follow-up lists through a repository tied to the signed-in user. The repository
 * provider watches the user id and the read providers watch the repository, so a change of user
 * travels down that chain to the lists. Rows are passed on as the repository returns them.
 */
#include "features/branches/presentation/providers/employee_followup_providers.h"

#include "features/auth/presentation/providers/auth_providers.h"
#include "features/branches/data/repositories/employee_followup_repository.h"

namespace tarvo {

const Provider<std::shared_ptr<const EmployeeFollowupRepository>> employeeFollowupRepositoryProvider([](Ref& ref) {
    ref.watch(currentUserIdProvider);  // another user's follow-up lists are read anew
    return std::make_shared<const EmployeeFollowupRepository>();
});

const FutureProvider<QList<Json>> followupSummaryProvider([](Ref& ref) -> QCoro::Task<QList<Json>> {
    const auto repository = ref.watch(employeeFollowupRepositoryProvider);
    co_return co_await repository->fetchMyFollowupSummary();
});

const FutureProviderFamily<QList<Json>, FollowupShipmentQuery> followupShipmentsProvider(
    [](Ref& ref, const FollowupShipmentQuery& query) -> QCoro::Task<QList<Json>> {
        const auto repository = ref.watch(employeeFollowupRepositoryProvider);
        // An empty q or statuses is handed on as it is, meaning no filter was chosen.
        co_return co_await repository->fetchFollowupShipments(query.hubId, query.q, query.statuses);
    });

// The key names the person looked up; it comes from the caller, not from the signed-in user.
const FutureProviderFamily<QList<qint64>, QString> employeeFollowupHubIdsProvider(
    [](Ref& ref, const QString& profileId) -> QCoro::Task<QList<qint64>> {
        const auto repository = ref.watch(employeeFollowupRepositoryProvider);
        co_return co_await repository->fetchFollowupHubIds(profileId);
    });

}  // namespace tarvo
