#pragma once

#include "features/branches/data/models/branch_manager_parity.h"
#include "features/branches/data/models/branch_membership.h"
#include "framework/state/future_provider.h"
#include "framework/state/provider.h"

#include <QtCore/QList>
#include <memory>

namespace tarvo {

class BranchMembershipRepository;

// The one membership repository; it holds nothing, so it never changes.
extern const Provider<std::shared_ptr<const BranchMembershipRepository>> branchMembershipRepositoryProvider;
// The memberships of the signed-in user's company (every company's when nobody is signed in); read
// again after an invalidation and when the signed-in profile changes.
extern const FutureProvider<QList<BranchMembership>> branchMembershipsProvider;
// The manager parity of every branch; read again after an invalidation and for another signed-in user.
extern const FutureProvider<QList<BranchManagerParity>> branchManagerParityProvider;

}  // namespace tarvo
