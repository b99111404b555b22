#pragma once

#include "features/branches/data/models/branch_candidate.h"
#include "features/branches/data/models/legacy_usage_entry.h"
#include "features/branches/data/models/staff_scope_report_entry.h"
#include "framework/state/future_provider.h"
#include "framework/state/provider.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <memory>

namespace tarvo {

class BranchMutationRepository;

// The one branch gateway; it holds nothing, so it never changes.
extern const Provider<std::shared_ptr<const BranchMutationRepository>> branchMutationRepositoryProvider;
// The staff scope report; read again after an invalidation and for another signed-in user.
extern const FutureProvider<QList<StaffScopeReportEntry>> staffScopeReportProvider;
// The active profiles of one role (the key), of the signed-in user's company; every company's for the
// platform owner or without a profile.
extern const FutureProviderFamily<QList<BranchCandidate>, QString> branchDirectoryProvider;
// The branch telemetry's counters of legacy usage.
extern const FutureProvider<QList<LegacyUsageEntry>> legacyUsageProvider;

}  // namespace tarvo
