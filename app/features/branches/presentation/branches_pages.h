#pragma once

namespace tarvo {

struct AppPage;

// The branch directory with each branch's workspace below it, branch administration, staff scope and
// the follow-up of branches.
extern const AppPage branchDirectoryPage;
extern const AppPage branchLinkRedirect;
extern const AppPage branchWorkspacePage;
extern const AppPage branchManagementPage;
extern const AppPage staffScopePage;
extern const AppPage branchFollowUpPage;

}  // namespace tarvo
