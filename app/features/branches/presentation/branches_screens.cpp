/*
 * Registers the branch screens under their names, each with a function that builds its widget. The
 * two screens below a single branch also take arguments: one function reads them from the route,
 * another turns them into descriptive lines, and the builder passes them to the widget. The other
 * screens need nothing from the route.
 */
#include "features/branches/presentation/branches_screens.h"

#include "core/router/argument_lines.h"
#include "core/router/route_arguments.h"
#include "core/router/screen_registration.h"
#include "features/branches/presentation/directory/branch_directory_screen.h"
#include "features/branches/presentation/followup/followup_screen.h"
#include "features/branches/presentation/management/branch_management_screen.h"
#include "features/branches/presentation/staff/staff_scope_triage_screen.h"
#include "features/branches/presentation/workspace/branch_tab_not_found_screen.h"
#include "features/branches/presentation/workspace/branch_workspace_shell.h"
#include "framework/routing/route_state.h"

namespace tarvo {

// Neither segment can make this fail: "/branches/7/xyz" gives branch 7 with the overview tab. The
// page table sends such a path to the not-found screen, so the fallback counts only for callers
// that skip that choice.
BranchWorkspaceArguments branchWorkspaceArguments(const RouteState& state) {
    return {decimal(pathText(state, u"id"_s)),
            tryParseBranchWorkspaceTab(pathText(state, u"tab"_s)).value_or(BranchWorkspaceTab::overview)};
}

namespace {

// Keeps none as none, so a branch segment that is no number reaches the screen as a missing id and
// not as branch 0.
std::optional<qint64> wide(std::optional<int> id) { return id ? std::optional<qint64>(*id) : std::nullopt; }

QStringList describeWorkspace(const BranchWorkspaceArguments& arguments) {
    return ArgumentLines().add(u"branchId"_s, arguments.branchId).add(u"tab"_s, arguments.tab);
}

// Holds the tab as the raw text of the path, because this screen is opened for a segment that has
// no BranchWorkspaceTab value.
struct BranchTabArguments {
    std::optional<int> branchId;
    QString tab;
};

BranchTabArguments branchTabArguments(const RouteState& state) {
    return {decimal(pathText(state, u"id"_s)), pathText(state, u"tab"_s)};
}

// Takes the same keys as describeWorkspace, but writes the tab as it was typed.
QStringList describeTab(const BranchTabArguments& arguments) {
    return ArgumentLines().add(u"branchId"_s, arguments.branchId).add(u"tab"_s, arguments.tab);
}

}  // namespace

const ScreenRegistration branchDirectoryScreen =
    ScreenRegistration::built(u"BranchDirectoryScreen"_s, [] { return new BranchDirectoryScreen; });

const ScreenRegistration branchWorkspaceShell = ScreenRegistration::built(
    u"BranchWorkspaceShell"_s, branchWorkspaceArguments, describeWorkspace,
    [](const BranchWorkspaceArguments& a) -> QWidget* { return new BranchWorkspaceShell(wide(a.branchId), a.tab); });

const ScreenRegistration branchTabNotFoundScreen = ScreenRegistration::built(
    u"BranchTabNotFoundScreen"_s, branchTabArguments, describeTab,
    [](const BranchTabArguments& a) -> QWidget* { return new BranchTabNotFoundScreen(wide(a.branchId), a.tab); });

const ScreenRegistration branchManagementScreen =
    ScreenRegistration::built(u"BranchManagementScreen"_s, [] { return new BranchManagementScreen; });
const ScreenRegistration staffScopeTriageScreen =
    ScreenRegistration::built(u"StaffScopeTriageScreen"_s, [] { return new StaffScopeTriageScreen; });

const ScreenRegistration followupScreen =
    ScreenRegistration::built(u"FollowupScreen"_s, [] { return new FollowupScreen; });

}  // namespace tarvo
