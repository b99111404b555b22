#pragma once

#include "features/branches/data/models/branch_assignment_models.h"
#include "features/branches/data/models/branch_page_result.h"
#include "framework/state/future_provider.h"
#include "framework/state/provider.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QString>
#include <memory>
#include <optional>

namespace tarvo {

class BranchAssignmentRepository;
class ProviderContainer;

// One page of a branch's roster; equal over all three fields.
struct BranchRosterQuery {
    qint64 hubId = 0;
    qint64 page = 1;
    qint64 pageSize = BranchPageResult<BranchAssignmentItem>::defaultPageSize;

    friend bool operator==(const BranchRosterQuery&, const BranchRosterQuery&) = default;
};
inline size_t qHash(const BranchRosterQuery& query, size_t seed = 0) {
    return qHashMulti(seed, query.hubId, query.page, query.pageSize);
}

enum class BranchCandidateMode { staff, manager };

// One page of a candidate search; the hub only keeps different branches' pages apart.
struct BranchCandidateQuery {
    QString companyId;
    qint64 hubId = 0;
    BranchCandidateMode mode = BranchCandidateMode::staff;
    QString search;
    qint64 page = 1;
    qint64 pageSize = BranchPageResult<BranchAssignmentItem>::defaultPageSize;

    friend bool operator==(const BranchCandidateQuery&, const BranchCandidateQuery&) = default;
};
inline size_t qHash(const BranchCandidateQuery& query, size_t seed = 0) {
    return qHashMulti(seed, query.companyId, query.hubId, int(query.mode), query.search, query.page, query.pageSize);
}

// What the signed-in user may change in one branch's assignments.
struct BranchAssignmentPermissions {
    bool canChangeManager = false;
    bool canMoveStaff = false;  // primary members who are not couriers
    bool canMoveCouriers = false;
    bool canGrantHelp = false;

    friend bool operator==(const BranchAssignmentPermissions&, const BranchAssignmentPermissions&) = default;
};

// The branch a permission record is asked for: its company (none when it has none) and its id.
struct BranchPermissionsKey {
    std::optional<QString> companyId;
    qint64 hubId = 0;

    friend bool operator==(const BranchPermissionsKey&, const BranchPermissionsKey&) = default;
};
inline size_t qHash(const BranchPermissionsKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.companyId.value_or(QString()), key.companyId.has_value(), key.hubId);
}

// The one assignments repository, over a mutation repository of its own.
extern const Provider<std::shared_ptr<const BranchAssignmentRepository>> branchAssignmentRepositoryProvider;

// The pages of a branch's primary members and temporary helpers, and its official manager: each waits
// for the branch's access decision and follows it, and fails with StateError unless it authorizes the
// user with a branch.
extern const FutureProviderFamily<BranchPageResult<BranchAssignmentItem>, BranchRosterQuery>
    branchPrimaryAssignmentsProvider;
extern const FutureProviderFamily<BranchPageResult<BranchAssignmentItem>, BranchRosterQuery>
    branchHelperAssignmentsProvider;
extern const FutureProviderFamily<BranchOfficialManager, qint64> branchOfficialManagerProvider;
// A page of the people a manager (or, in staff mode, a helper) can be chosen from.
extern const FutureProviderFamily<BranchCandidatePage, BranchCandidateQuery> branchCandidatesProvider;
// From the signed-in profile as loaded (none while it loads or failed): the platform owner may do
// everything; otherwise nothing outside the profile's own company; there admins everything, operation
// staff of company-wide scope everything but the manager, everyone else nothing.
extern const ProviderFamily<BranchAssignmentPermissions, BranchPermissionsKey> branchAssignmentPermissionsProvider;

// After a staffing change of the branch: every roster page of every branch, its official manager,
// every candidate page, its employees, couriers, overview counters and access decision, each read again
// once.
void invalidateBranchAssignments(ProviderContainer& container, qint64 hubId);
// After a permanent move: the same for both branches (once when they are the same).
void invalidateBranchMove(ProviderContainer& container, qint64 sourceHubId, qint64 targetHubId);

}  // namespace tarvo
