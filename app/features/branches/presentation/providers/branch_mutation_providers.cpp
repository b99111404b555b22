/*
 * Provides the repository for branch changes and the reads that go with it: the staff scope
 * report, the directory of a role and the legacy usage counters. The directory takes its company
 * from the signed-in profile; the other two follow the user id.
 */
#include "features/branches/presentation/providers/branch_mutation_providers.h"

#include "features/auth/presentation/providers/auth_providers.h"
#include "features/branches/data/repositories/branch_mutation_repository.h"

namespace tarvo {

const Provider<std::shared_ptr<const BranchMutationRepository>> branchMutationRepositoryProvider([](Ref&) {
    return std::make_shared<const BranchMutationRepository>();
});

const FutureProvider<QList<StaffScopeReportEntry>> staffScopeReportProvider(
    [](Ref& ref) -> QCoro::Task<QList<StaffScopeReportEntry>> {
        // Watched for the dependency alone; the request itself names no user.
        ref.watch(currentUserIdProvider);
        const auto repository = ref.watch(branchMutationRepositoryProvider);
        co_return co_await repository->fetchStaffScopeReport();
    });

const FutureProviderFamily<QList<BranchCandidate>, QString> branchDirectoryProvider(
    [](Ref& ref, const QString& role) -> QCoro::Task<QList<BranchCandidate>> {
        // Copied because the key is a reference and is needed after the await below.
        const QString roleName = role;
        const auto repository = ref.watch(branchMutationRepositoryProvider);
        const std::optional<UserProfile> profile = co_await ref.watch(userProfileProvider.future());
        // The missing profile is tested first, which also guards the dereference on the next line.
        // A platform owner gets nullopt even when the profile has a company id.
        const bool everyCompany = !profile || profile->role == UserRole::platformOwner;
        co_return co_await repository->fetchRoleDirectory(roleName, everyCompany ? std::nullopt : profile->companyId);
    });

const FutureProvider<QList<LegacyUsageEntry>> legacyUsageProvider([](Ref& ref) -> QCoro::Task<QList<LegacyUsageEntry>> {
    // Ties the counters to the signed-in user, so another user does not see the previous user's
    // cached answer.
    ref.watch(currentUserIdProvider);
    const auto repository = ref.watch(branchMutationRepositoryProvider);
    co_return co_await repository->fetchLegacyUsageSummary();
});

}  // namespace tarvo
