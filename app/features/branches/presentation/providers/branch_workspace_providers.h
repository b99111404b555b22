#pragma once

#include "features/branches/data/models/branch_access_decision.h"
#include "features/branches/data/models/branch_overview_data.h"
#include "framework/state/future_provider.h"
#include "framework/state/provider.h"

#include <QtCore/QList>
#include <memory>
#include <optional>

namespace tarvo {

class BranchWorkspaceRepository;

// The one workspace repository; it holds nothing, so it never changes.
extern const Provider<std::shared_ptr<const BranchWorkspaceRepository>> branchWorkspaceRepositoryProvider;

// Whether the signed-in user may open the workspace of the branch (the key: its id, absent when the
// route's segment is no number), decided in this order: a missing or non-positive id is not found;
// signed out, a courier, merchant or customer service user is denied; a branch that cannot be read or
// belongs to another company (but for the platform owner) is not found; an inactive one is inactive
// for everybody; headquarters users (UserProfile::isHqBranchAuthorized) are authorized; anyone else
// needs a membership of this branch in force now. Read again when the signed-in profile changes; fails
// only when the profile cannot be read.
extern const FutureProviderFamily<BranchAccessDecision, std::optional<qint64>> branchAccessDecisionProvider;

// The branches the signed-in user may see: none for couriers, merchants, customer service or without a
// company; every hub of the company for headquarters users; for anyone else the hubs where they hold a
// membership in force (a primary one shown first-come), in hub order.
extern const FutureProvider<QList<BranchDirectoryEntry>> branchDirectoryEntriesProvider;

// The overview counters of an authorized branch (the key), loaded together; one failing counter never
// fails the others. Fails with StateError for a branch the user may not open.
extern const FutureProviderFamily<BranchOverviewData, qint64> branchOverviewStatsProvider;

}  // namespace tarvo
