/*
 * Reads branch memberships and manager parity through one shared repository. Both reads are tied
 * to the signed-in user, the first through the profile and the second through the user id.
 */
#include "features/branches/presentation/providers/branch_membership_providers.h"

#include "features/auth/presentation/providers/auth_providers.h"
#include "features/branches/data/repositories/branch_membership_repository.h"

namespace tarvo {

const Provider<std::shared_ptr<const BranchMembershipRepository>> branchMembershipRepositoryProvider([](Ref&) {
    return std::make_shared<const BranchMembershipRepository>();
});

const FutureProvider<QList<BranchMembership>> branchMembershipsProvider(
    [](Ref& ref) -> QCoro::Task<QList<BranchMembership>> {
        const auto repository = ref.watch(branchMembershipRepositoryProvider);
        const std::optional<UserProfile> profile = co_await ref.watch(userProfileProvider.future());
        // A profile without a company id passes the same nullopt as no profile at all.
        co_return co_await repository->fetchVisibleMemberships(profile ? profile->companyId : std::nullopt);
    });

const FutureProvider<QList<BranchManagerParity>> branchManagerParityProvider(
    [](Ref& ref) -> QCoro::Task<QList<BranchManagerParity>> {
        // The value is dropped on purpose: the fetch takes no user, so this watch alone makes a
        // change of user read the parity again.
        ref.watch(currentUserIdProvider);
        const auto repository = ref.watch(branchMembershipRepositoryProvider);
        co_return co_await repository->fetchManagerParity();
    });

}  // namespace tarvo
