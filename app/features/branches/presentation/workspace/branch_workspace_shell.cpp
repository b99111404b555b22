/*
 * Decides what a workspace route shows. An AsyncValueView follows the access decision for id_ and
 * hands each decision to showDecision, which fills view_ with the workspace content or with a
 * refusal. shown_ remembers the last decision, so that an equal one does not rebuild the view and
 * lose the state of the open tab.
 */
#include "features/branches/presentation/workspace/branch_workspace_shell.h"

#include "core/localization/bound_text.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "features/branches/presentation/providers/branch_workspace_providers.h"
#include "features/branches/presentation/workspace/branch_refusal_view.h"
#include "features/branches/presentation/workspace/branch_workspace_content.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

// view_ is created in the initializer list because the AsyncValueView built in the body takes it
// as an argument. The id may be empty and is passed to the provider as it is.
BranchWorkspaceShell::BranchWorkspaceShell(std::optional<qint64> id, BranchWorkspaceTab tab, QWidget* parent)
    : ConsumerView(parent), id_(id), tab_(tab), view_(withKey(new RebuiltRegion, u"branch-workspace-view"_s)) {
    setObjectName(u"branch-workspace-shell"_s);
    auto* decision = withKey(
        new AsyncValueView(branchAccessDecisionProvider(id_), view_,
                           {.show = [this](const BranchAccessDecision& decided) { showDecision(decided); },
                            .loading = bilingual(u"جاري فحص صلاحيات الفرع"_s, u"Checking branch permissions"_s),
                            .errorTitle = bilingual(u"حدث خطأ أثناء فحص صلاحيات الفرع"_s,
                                                    u"Error checking branch permissions"_s)},
                           nullptr, container()),
        u"branch-workspace-decision"_s);
    Column{Flex{1, decision}}.attachTo(this);
}

void BranchWorkspaceShell::showDecision(const BranchAccessDecision& decision) {
    // A decision read again that came out the same keeps the view, and the tab, as they are.
    if (shown_ == decision) return;
    shown_ = decision;
    // Both tests are needed: the hub is dereferenced in the next line, and the status alone does
    // not prove that it is there.
    if (decision.isAuthorized() && decision.hub) {
        view_->setContent(new BranchWorkspaceContent(*decision.hub, decision, tab_));
        return;
    }
    // An authorized decision gets this far only without a hub, and is then shown as a branch that
    // was not found.
    const BranchAccessStatus status =
        decision.status == BranchAccessStatus::authorized ? BranchAccessStatus::notFound : decision.status;
    view_->setContent(
        branchRefusalView(status, decision.message, [this] { read(routerProvider)->go(branchDirectoryRoute()); }));
}

}  // namespace tarvo
