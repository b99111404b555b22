/*
 * Wires the branch assignment data to providers. A roster or official-manager read first passes
 * authorizedHub(), which watches the branch's access decision and throws unless it grants a hub;
 * then the repository fetches the data. Candidate pages go straight to the repository, and
 * permissions are worked out from the loaded profile. After a staffing change, the two public
 * invalidate functions pass the touched branches to invalidateBranches(), which marks the
 * dependent results stale in one batch.
 */
#include "features/branches/presentation/providers/branch_assignment_providers.h"

#include "core/utils/state_error.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/branches/data/repositories/branch_assignment_repository.h"
#include "features/branches/data/repositories/branch_mutation_repository.h"
#include "features/branches/presentation/providers/branch_courier_providers.h"
#include "features/branches/presentation/providers/branch_employee_providers.h"
#include "features/branches/presentation/providers/branch_workspace_providers.h"

#include <QtCore/QList>

namespace tarvo {

namespace {

// The branch of an authorized decision; StateError with the message and the id otherwise.
QCoro::Task<Hub> authorizedHub(Ref& ref, qint64 hubId, const char* refusal,
                               std::optional<BranchManagerParity>* parity = nullptr) {
    // Watching ties the calling provider to the decision, so a new decision runs its fetch again.
    const BranchAccessDecision decision = co_await ref.watch(branchAccessDecisionProvider(hubId).future());
    // An authorized decision that carries no hub is refused too, since the hub is dereferenced
    // below. For hub 7 the message ends in "unauthorized branch 7".
    if (!decision.isAuthorized() || !decision.hub)
        throw StateError(QString::fromLatin1(refusal) + QString::number(hubId));
    // Written only once the check has passed. The pointer must stay valid across the await above,
    // which holds for a local of the awaiting coroutine.
    if (parity) *parity = decision.managerParity;
    co_return *decision.hub;
}

// One batch, so that a view invalidated beside the access decision it waits for loads once.
void invalidateBranches(ProviderContainer& container, const QList<qint64>& hubs) {
    container.batch([&] {
        // Invalidated without a key: the key holds a page number and size, and the pages in use
        // are not known here.
        container.invalidate(branchPrimaryAssignmentsProvider);
        container.invalidate(branchHelperAssignmentsProvider);
        for (const qint64 hub : hubs) container.invalidate(branchOfficialManagerProvider(hub));
        container.invalidate(branchCandidatesProvider);
        for (const qint64 hub : hubs) {
            container.invalidate(branchEmployeesRosterProvider(hub));
            container.invalidate(branchCouriersListProvider(hub));
            container.invalidate(branchOverviewStatsProvider(hub));
            container.invalidate(branchAccessDecisionProvider(hub));
        }
    });
}

// Filled by position in the struct's field order, manager first, so reordering those fields would
// change who may do what; allowed(false, true) denies just the manager change.
BranchAssignmentPermissions allowed(bool managers, bool rest) { return {managers, rest, rest, rest}; }

}  // namespace

const Provider<std::shared_ptr<const BranchAssignmentRepository>> branchAssignmentRepositoryProvider([](Ref&) {
    return std::make_shared<const BranchAssignmentRepository>(std::make_shared<const BranchMutationRepository>());
});

const FutureProviderFamily<BranchPageResult<BranchAssignmentItem>, BranchRosterQuery> branchPrimaryAssignmentsProvider(
    [](Ref& ref, const BranchRosterQuery& key) -> QCoro::Task<BranchPageResult<BranchAssignmentItem>> {
        // The key comes by reference and may be gone when the coroutine resumes, so it is copied
        // before the first co_await.
        const BranchRosterQuery query = key;
        // Awaited for its exception alone; the returned hub is not used.
        co_await authorizedHub(ref, query.hubId, "Cannot load primary assignments for unauthorized branch ");
        co_return co_await ref.watch(branchAssignmentRepositoryProvider)->fetchPrimaryAssignments(query.hubId, query.page);
    });

const FutureProviderFamily<BranchPageResult<BranchAssignmentItem>, BranchRosterQuery> branchHelperAssignmentsProvider(
    [](Ref& ref, const BranchRosterQuery& key) -> QCoro::Task<BranchPageResult<BranchAssignmentItem>> {
        const BranchRosterQuery query = key;
        co_await authorizedHub(ref, query.hubId, "Cannot load helper assignments for unauthorized branch ");
        co_return co_await ref.watch(branchAssignmentRepositoryProvider)->fetchHelperAssignments(query.hubId, query.page);
    });

const FutureProviderFamily<BranchOfficialManager, qint64> branchOfficialManagerProvider(
    [](Ref& ref, const qint64& key) -> QCoro::Task<BranchOfficialManager> {
        const qint64 hubId = key;
        // Filled by authorizedHub() from the same decision as the hub, so the two belong together.
        std::optional<BranchManagerParity> parity;
        const Hub hub = co_await authorizedHub(ref, hubId, "Cannot load official manager for unauthorized branch ", &parity);
        co_return co_await ref.watch(branchAssignmentRepositoryProvider)->fetchOfficialManager(hub, parity);
    });

const FutureProviderFamily<BranchCandidatePage, BranchCandidateQuery> branchCandidatesProvider(
    [](Ref& ref, const BranchCandidateQuery& key) -> QCoro::Task<BranchCandidatePage> {
        const BranchCandidateQuery query = key;
        // The local shared_ptr keeps the repository alive while the search is suspended.
        const auto repository = ref.watch(branchAssignmentRepositoryProvider);
        if (query.mode == BranchCandidateMode::manager)
            co_return co_await repository->searchManagerCandidates(query.companyId, query.search, query.page);
        co_return co_await repository->searchStaffCandidates(query.companyId, query.search, query.page);
    });

const ProviderFamily<BranchAssignmentPermissions, BranchPermissionsKey> branchAssignmentPermissionsProvider(
    [](Ref& ref, const BranchPermissionsKey& key) -> BranchAssignmentPermissions {
        const AsyncValue<std::optional<UserProfile>>& loaded = ref.watch(userProfileProvider);
        if (!loaded.hasValue() || loaded.hasError() || !loaded.value()) return {};
        const UserProfile& profile = *loaded.value();
        // Tested before the company comparison, so an owner with no company, or a branch without
        // one, still passes.
        if (profile.role == UserRole::platformOwner) return allowed(true, true);
        // Both companies must be present: two missing ones would compare equal as optionals, and
        // that must not count as a match.
        if (!profile.companyId || !key.companyId || *profile.companyId != *key.companyId) return {};
        if (profile.role == UserRole::admin) return allowed(true, true);
        // Operation staff of another scope fall through to the empty result, where each permission
        // is false.
        if (profile.role == UserRole::operation && profile.staffScope == u"company"_s) return allowed(false, true);
        return {};
    });

void invalidateBranchAssignments(ProviderContainer& container, qint64 hubId) { invalidateBranches(container, {hubId}); }

void invalidateBranchMove(ProviderContainer& container, qint64 sourceHubId, qint64 targetHubId) {
    // Equal ids shrink to one entry, so 4 to 4 gives {4} and 4 to 9 gives {4, 9}; a repeated id
    // would invalidate that branch's providers twice.
    if (sourceHubId == targetHubId) return invalidateBranches(container, {sourceHubId});
    invalidateBranches(container, {sourceHubId, targetHubId});
}

}  // namespace tarvo
