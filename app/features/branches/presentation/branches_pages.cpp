/*
 * Ties the branch paths to the screens they open, each with an Arabic and an English title. A path
 * with only a branch id has no screen: its redirect adds the overview tab, and the workspace page
 * then picks its screen from the tab segment.
 */
#include "features/branches/presentation/branches_pages.h"

#include "core/router/app_page.h"
#include "features/branches/presentation/branches_screens.h"
#include "core/router/route_arguments.h"
#include "features/branches/data/models/branch_workspace_tab.h"
#include "framework/routing/route_state.h"

namespace tarvo {

namespace {

// Only the tab decides here, the id is not looked at. A segment that parses gets the workspace,
// any other the invalid-tab screen, so a mistyped link is not silently shown as another tab.
ScreenRequest branchTab(const RouteState& state) {
    if (tryParseBranchWorkspaceTab(pathText(state, u"tab"_s)))
        return shell(branchWorkspaceShell, {u"مساحة عمل الفرع"_s, u"Branch Workspace"_s});
    return shell(branchTabNotFoundScreen, {u"التبويب غير صالح"_s, u"Invalid Tab"_s});
}

// "/branches/7" and "/branches/7/" open the overview tab; deeper paths reach the tab route.
std::optional<QString> branchOverview(const RouteState& state) {
    // Compares the route's pattern, not the address: a path matched by another route gets none and
    // stays as it is, so "/branches/7/overview" does not grow a second "/overview".
    if (state.routePath != branchLinkRedirect.path) return std::nullopt;
    return state.path + u"/overview"_s;
}

}  // namespace

const AppPage branchDirectoryPage{
    .path = u"/branches"_s,
    .kind = instant,
    .opens = shell(branchDirectoryScreen, {u"الفروع"_s, u"Branches & Hubs"_s}),
    .icon = u"apartment"_s,
    .menu = TitlePair{u"الفروع"_s, u"Branch Workspace"_s},
};

const AppPage branchLinkRedirect{.path = u"/branches/:id"_s, .redirect = branchOverview};

// Sets no title here, since it comes with whichever shell branchTab returns.
const AppPage branchWorkspacePage{.path = u"/branches/:id/:tab"_s, .kind = instant, .chooses = branchTab};

const AppPage branchManagementPage{
    .path = u"/admin/branches"_s,
    .kind = instant,
    .opens = shell(branchManagementScreen, {u"إدارة الفروع"_s, u"Branch Administration"_s}),
    .icon = u"store"_s,
    .menu = TitlePair{u"إدارة الفروع"_s, u"Manage Branches"_s},
};

const AppPage staffScopePage{
    .path = u"/admin/staff-scope"_s,
    .kind = instant,
    .opens = shell(staffScopeTriageScreen, {u"تصنيف نطاق التشغيل"_s, u"Staff Scope Assignment"_s}),
    .icon = u"tune"_s,
    .menu = TitlePair{u"تصنيف نطاق التشغيل"_s, u"Staff Branch Scope"_s},
};

const AppPage branchFollowUpPage{
    .path = u"/follow-up"_s,
    .opens = shell(followupScreen, {u"متابعة الفروع"_s, u"Branch Follow-Up"_s}),
    .icon = u"pending_actions"_s,
    .menu = TitlePair{u"متابعة الفروع"_s, u"Branch Follow-up"_s},
};

}  // namespace tarvo
