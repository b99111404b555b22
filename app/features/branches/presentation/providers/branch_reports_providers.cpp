/*
 * Loads a branch's operational snapshot and its counts for a period, and keeps the period chosen
 * for each branch. Both reads wait for the access decision and throw when it does not authorize
 * the user. The date range notifier is separate from them: a screen combines its range with the
 * branch id into the query of the historical read.
 */
#include "features/branches/presentation/providers/branch_reports_providers.h"

#include "core/providers/app_timing_providers.h"
#include "core/utils/state_error.h"
#include "features/branches/data/repositories/branch_reports_repository.h"
#include "features/branches/presentation/providers/branch_workspace_providers.h"

namespace tarvo {

const Provider<std::shared_ptr<const BranchReportsRepository>> branchReportsRepositoryProvider([](Ref&) {
    return std::make_shared<const BranchReportsRepository>();
});

const FutureProviderFamily<BranchReportsSnapshotData, qint64> branchReportsSnapshotProvider(
    [](Ref& ref, const qint64& hubId) -> QCoro::Task<BranchReportsSnapshotData> {
        const auto repository = ref.watch(branchReportsRepositoryProvider);
        const BranchAccessDecision decision = co_await ref.watch(branchAccessDecisionProvider(hubId).future());
        // An error, not an empty snapshot, so zero counts cannot be mistaken for a refused branch.
        if (!decision.isAuthorized())
            throw StateError(u"Cannot load operational reports snapshot for unauthorized branch "_s +
                             QString::number(hubId));
        co_return co_await repository->fetchSnapshot(hubId);
    });

// The range is part of the key, so another period is another entry with its own request, and
// returning to an equal query finds the same entry.
const FutureProviderFamily<BranchReportsHistoricalData, BranchReportsPeriodQuery> branchReportsHistoricalProvider(
    [](Ref& ref, const BranchReportsPeriodQuery& query) -> QCoro::Task<BranchReportsHistoricalData> {
        const auto repository = ref.watch(branchReportsRepositoryProvider);
        // Watched, so a decision that changes later runs this read again with the new answer.
        const BranchAccessDecision decision = co_await ref.watch(branchAccessDecisionProvider(query.hubId).future());
        if (!decision.isAuthorized())
            throw StateError(u"Cannot load historical reports for unauthorized branch "_s +
                             QString::number(query.hubId));
        co_return co_await repository->fetchHistorical(query.hubId, query.range);
    });

void BranchReportsDateRangeNotifier::selectPreset(BranchReportsDatePreset preset) {
    // The provider holds a function, so the second pair of parentheses asks it for the current
    // time. Choosing the same preset again on a later day therefore moves the range forward.
    setState(BranchReportsDateRange::forPreset(preset, ref().read(clockProvider)()));
}

// The clock is read, not watched, so the range stays fixed while time passes: one built on Monday
// still ends where Monday's did until a preset is chosen.
BranchReportsDateRange BranchReportsDateRangeNotifier::build() {
    return BranchReportsDateRange::forPreset(BranchReportsDatePreset::last7Days, ref().read(clockProvider)());
}

// One notifier per branch id, so a period chosen for branch 7 leaves branch 8 on its own.
const NotifierProviderFamily<BranchReportsDateRangeNotifier, qint64> branchReportsDateRangeProvider([](const qint64&) {
    return std::make_unique<BranchReportsDateRangeNotifier>();
});

}  // namespace tarvo
