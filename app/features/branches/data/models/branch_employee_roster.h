#pragma once

#include "features/branches/data/models/branch_manager_parity.h"
#include "features/branches/data/models/branch_staff_member_item.h"
#include "features/branches/data/models/hub.h"

#include <QtCore/QList>
#include <optional>

namespace tarvo {

// The sections the employees tab can show, in its order.
enum class BranchEmployeeFilter { all, operators, helpers, disabled };

// A branch's operation staff sorted at reading time; each list in the backend's order, a member once
// per membership.
struct BranchEmployeeRoster {
    Hub hub;
    std::optional<BranchManagerParity> managerParity;  // from the access decision
    std::optional<BranchStaffMemberItem> officialManager;
    QList<BranchStaffMemberItem> primaryOperators;
    QList<BranchStaffMemberItem> helpers;
    QList<BranchStaffMemberItem> inactiveStaff;  // disabled or inactive accounts
    QList<BranchStaffMemberItem> allStaff;       // every staff membership but the official manager's

    qsizetype totalActiveStaff() const { return primaryOperators.size() + helpers.size(); }

    friend bool operator==(const BranchEmployeeRoster&, const BranchEmployeeRoster&) = default;
};

}  // namespace tarvo
