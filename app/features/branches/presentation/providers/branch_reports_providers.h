#pragma once

#include "features/branches/data/models/branch_reports_models.h"
#include "framework/state/future_provider.h"
#include "framework/state/notifier_provider.h"
#include "framework/state/provider.h"

#include <memory>

namespace tarvo {

class BranchReportsRepository;

// The one reports repository, kept for the process.
extern const Provider<std::shared_ptr<const BranchReportsRepository>> branchReportsRepositoryProvider;

// A branch's report snapshot by branch id, and its period counts. Each waits for the branch's access
// decision and follows it; unless authorized it fails with StateError and sends nothing. A failing count
// never fails them.
extern const FutureProviderFamily<BranchReportsSnapshotData, qint64> branchReportsSnapshotProvider;
extern const FutureProviderFamily<BranchReportsHistoricalData, BranchReportsPeriodQuery>
    branchReportsHistoricalProvider;

// The period chosen for a branch: the last seven days, computed by clockProvider when first read; a
// preset chosen is computed anew, so the same preset on the same day gives an equal range.
class BranchReportsDateRangeNotifier : public Notifier<BranchReportsDateRange> {
public:
    void selectPreset(BranchReportsDatePreset preset);

protected:
    BranchReportsDateRange build() override;
};
extern const NotifierProviderFamily<BranchReportsDateRangeNotifier, qint64> branchReportsDateRangeProvider;

}  // namespace tarvo
