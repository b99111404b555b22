#pragma once

#include <QtCore/QList>
#include <qcoro/qcorotask.h>

namespace tarvo {

struct BranchCourierItem;

// A branch's couriers with their open work, through the process's REST client; holds nothing.
class BranchCourierRepository {
public:
    // The courier memberships of the branch's first 500 active ones (GET /api/v1/branch-memberships with
    // "branch_id", "is_active" 1, "per_page" 500; rows whose profile role is "courier"), in the answer's
    // order. The couriers in operation get their workload from one operations summary
    // (GET /api/v1/couriers/ops-summary) and then the branch's first 500 runsheets; a failure of either
    // leaves the counts made so far and never fails the list. A failed membership read (or a row that
    // cannot be read) fails it.
    QCoro::Task<QList<BranchCourierItem>> fetchBranchCouriers(qint64 branchId) const;
};

}  // namespace tarvo
