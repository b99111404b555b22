#pragma once

#include "features/branches/data/models/branch_workspace_tab.h"

#include <QtCore/QString>
#include <optional>

namespace tarvo {

class ScreenRegistration;
struct RouteState;

// "/branches/:id/:tab" with a known tab; the branch is none when its segment is not a number.
struct BranchWorkspaceArguments {
    std::optional<int> branchId;
    BranchWorkspaceTab tab = BranchWorkspaceTab::overview;
};
BranchWorkspaceArguments branchWorkspaceArguments(const RouteState& state);

// "/branches": the branches the user may work in.
extern const ScreenRegistration branchDirectoryScreen;
// "/branches/:id/:tab": one branch's workspace, or the unknown-tab page for a segment that names none.
extern const ScreenRegistration branchWorkspaceShell;
extern const ScreenRegistration branchTabNotFoundScreen;
// "/admin/branches": branch administration.
extern const ScreenRegistration branchManagementScreen;
// "/admin/staff-scope": the staff scope classification of the company's staff.
extern const ScreenRegistration staffScopeTriageScreen;
// "/follow-up": the branches the signed-in account follows and their shipments.
extern const ScreenRegistration followupScreen;

}  // namespace tarvo
