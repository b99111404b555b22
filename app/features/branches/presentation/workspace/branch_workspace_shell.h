#pragma once

#include "features/branches/data/models/branch_access_decision.h"
#include "features/branches/data/models/branch_workspace_tab.h"
#include "framework/state/consumer_view.h"

#include <optional>

namespace tarvo {

class RebuiltRegion;

// One branch's workspace at /branches/<id>/<tab>: checks the signed-in user's access through the branch's
// access decision, then shows the branch's header, the tab strip and the route's tab, or the view of
// the refusal. While a decision is read again the current view stays until the new one arrives.
class BranchWorkspaceShell : public ConsumerView {
    Q_OBJECT
public:
    BranchWorkspaceShell(std::optional<qint64> id, BranchWorkspaceTab tab, QWidget* parent = nullptr);

private:
    void showDecision(const BranchAccessDecision& decision);

    std::optional<qint64> id_;
    BranchWorkspaceTab tab_;
    std::optional<BranchAccessDecision> shown_;
    RebuiltRegion* view_;
};

}  // namespace tarvo
