#pragma once

#include "features/branches/data/models/branch_reports_models.h"
#include "features/branches/data/repositories/branch_warehouse_repository.h"
#include "features/branches/data/repositories/branch_workspace_repository.h"

#include <qcoro/qcorotask.h>

namespace tarvo {

// Runs one count and never fails: a failure whose text form holds a refusal marker ("permission
// denied", "not allowed", "42501") is MetricPermissionDenied, any other is MetricFailure.
QCoro::Task<MetricResult<qint64>> safeMetricFetch(QCoro::Task<qint64> count);

// The counts of a branch's reports tab, each a list query with "per_page" 1 read as "meta" "total",
// else the rows of "data", else 0. Instants travel as ISO 8601 UTC with milliseconds and "Z".
class BranchReportsRepository {
public:
    // Seven counts started together (the member statistics once, for couriers and staff); one that
    // fails shows as failed or refused, never failing the snapshot.
    QCoro::Task<BranchReportsSnapshotData> fetchSnapshot(qint64 hubId) const;
    // Six counts of the period started together, as for the snapshot. Outgoing transfers are counted
    // from the coverage start at the earliest, and as 0 without a request when that leaves nothing.
    QCoro::Task<BranchReportsHistoricalData> fetchHistorical(qint64 hubId, BranchReportsDateRange range) const;

    QCoro::Task<qint64> fetchOperationalCustodyCount(qint64 hubId) const;
    // The warehouse summary's `total`; fails when any of its five requests fails.
    QCoro::Task<qint64> fetchWarehouseWorkload(qint64 hubId) const;
    QCoro::Task<qint64> fetchActiveRunsheetsCount(qint64 hubId) const;
    QCoro::Task<qint64> fetchIncomingTransfersCount(qint64 hubId) const;
    // Open manifests leaving the branch for other branches.
    QCoro::Task<qint64> fetchOutgoingTransfersCount(qint64 hubId) const;

    QCoro::Task<qint64> fetchRunsheetsCreatedCount(qint64 hubId, BranchReportsDateRange range) const;
    QCoro::Task<qint64> fetchRunsheetsClosedCount(qint64 hubId, BranchReportsDateRange range) const;
    // 0 without a manifest request when the branch has no target of its own.
    QCoro::Task<qint64> fetchIncomingTransfersReceivedCount(qint64 hubId, BranchReportsDateRange range) const;
    QCoro::Task<qint64> fetchIncomingTransfersCreatedCount(qint64 hubId, BranchReportsDateRange range) const;
    QCoro::Task<qint64> fetchOutgoingTransfersCreatedCount(qint64 hubId, BranchReportsDateRange range) const;
    QCoro::Task<qint64> fetchOutgoingTransfersReceivedCount(qint64 hubId, BranchReportsDateRange range) const;

private:
    BranchWorkspaceRepository workspace_;
    BranchWarehouseRepository warehouse_;
};

}  // namespace tarvo
