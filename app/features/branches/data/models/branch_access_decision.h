#pragma once

#include "features/branches/data/models/branch_manager_parity.h"
#include "features/branches/data/models/branch_membership.h"
#include "features/branches/data/models/hub.h"

#include <QtCore/QString>
#include <optional>

namespace tarvo {

enum class BranchAccessStatus { authorized, accessDenied, inactive, notFound };

// Whether the signed-in user may open one branch's workspace, and why not.
struct BranchAccessDecision {
    BranchAccessStatus status = BranchAccessStatus::notFound;
    std::optional<Hub> hub;  // absent when the branch was not reached (bad id, signed out, role, not found)
    std::optional<BranchManagerParity> managerParity;  // authorized only, when the branch has a row
    std::optional<BranchMembership> membership;        // authorized through a membership only
    std::optional<QString> message;                    // a refusal's reason, in Arabic

    bool isAuthorized() const { return status == BranchAccessStatus::authorized; }

    friend bool operator==(const BranchAccessDecision&, const BranchAccessDecision&) = default;
};

// One branch the user may see in the directory.
struct BranchDirectoryEntry {
    Hub hub;
    std::optional<BranchManagerParity> managerParity;
    std::optional<BranchMembership> membership;  // absent for headquarters users
    bool isActive = true;                        // the hub's own flag

    bool hasOfficialManager() const { return hub.managerId && !hub.managerId->isEmpty(); }
    bool isVacantManager() const { return !hasOfficialManager(); }

    friend bool operator==(const BranchDirectoryEntry&, const BranchDirectoryEntry&) = default;
};

}  // namespace tarvo
