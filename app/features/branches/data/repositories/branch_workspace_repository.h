#pragma once

#include "core/utils/json.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <optional>

namespace tarvo {

struct BranchManagerParity;
struct BranchMemberStats;
struct BranchMembership;
struct Hub;

// The read side of the branch workspace, through the process's REST client; holds nothing. Query values
// travel as text.
//
// The hub, parity and membership reads never fail: any failure (a row that cannot be read included)
// gives the empty list or no hub. The counters pass every failure on.
class BranchWorkspaceRepository {
public:
    // GET /api/v1/branch-memberships with "user_id", "branch_id" (when given) and "per_page" 500.
    QCoro::Task<QList<BranchMembership>> fetchUserMemberships(QString userId, std::optional<qint64> hubId) const;
    // GET /api/v1/hubs/parity.
    QCoro::Task<QList<BranchManagerParity>> fetchManagerParity() const;
    // The hubs of the first 100 (GET /api/v1/hubs) whose "company_id" is the trimmed company id, in the
    // answer's order; no request for a blank id.
    QCoro::Task<QList<Hub>> fetchCompanyHubs(QString companyId) const;
    // The first hub of the first 100 whose "id" is the branch id; only that row has to read.
    QCoro::Task<std::optional<Hub>> fetchHubById(qint64 branchId) const;

    // Open transfer manifests ("created" or "in_transit") addressed to the branch's dispatch targets of
    // type "branch" (of the first 100 targets); 0 without a second request when it has none.
    QCoro::Task<qint64> fetchIncomingTransfersCount(qint64 branchId) const;
    // The branch's active runsheets: GET /api/v1/runsheets with "hub_id", "status" "active", "per_page" 1.
    QCoro::Task<qint64> fetchActiveRunsheetsCount(qint64 branchId) const;
    // Shipments at the branch in the nine custody statuses: GET /api/v1/shipments with "current_hub_id",
    // "statuses[0]".."statuses[8]" and "per_page" 1; the answer's "meta" "total", else 0.
    QCoro::Task<qint64> fetchOperationalCustodyCount(qint64 branchId) const;
    // The active members of the branch (GET /api/v1/branch-memberships with "branch_id", "is_active" 1
    // and "per_page" 500), counted at the moment of the answer.
    QCoro::Task<BranchMemberStats> fetchBranchMemberStats(qint64 branchId) const;
};

// A page's total: the answer's "meta" "total" when a number (truncated), else the length of its "data"
// list, else 0; an answer whose "data" is an object is read inside it.
qint64 branchPageTotal(const Json& answer);

}  // namespace tarvo
