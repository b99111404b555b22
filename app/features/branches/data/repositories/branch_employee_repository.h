#pragma once

#include <qcoro/qcorotask.h>
#include <optional>

namespace tarvo {

struct BranchEmployeeRoster;
struct BranchManagerParity;
struct Hub;

// A branch's operation staff through the process's REST client; holds nothing.
class BranchEmployeeRepository {
public:
    // The branch's first 500 memberships (GET /api/v1/branch-memberships with "branch_id" and "per_page"
    // 500), operation staff and hub managers only, sorted against one present moment. The official
    // manager is the row of the hub's manager id with the manager function, else looked up in the
    // profiles (a failed look-up only leaves no manager). A failed read or a row of the wrong kinds
    // fails the roster.
    QCoro::Task<BranchEmployeeRoster> fetchBranchEmployeeRoster(qint64 branchId, Hub branch,
                                                                std::optional<BranchManagerParity> parity) const;
};

}  // namespace tarvo
