#pragma once

#include "features/branches/data/models/branch_access_decision.h"
#include "features/branches/data/models/branch_workspace_tab.h"
#include "framework/state/consumer_view.h"

namespace tarvo {

// An authorized branch workspace: the branch's header (back to the directory, its state and code, its
// place and manager line) over the tab strip, in which only the route's tab is built; choosing another
// tab goes to its location. The refresh key reads the decision, the counters, the employees and the
// operations' runsheets and warehouse summary of the branch again.
class BranchWorkspaceContent : public ConsumerView {
    Q_OBJECT
public:
    BranchWorkspaceContent(Hub hub, BranchAccessDecision decision, BranchWorkspaceTab tab, QWidget* parent = nullptr);

private:
    QWidget* tabContent(QWidget* parent) const;
    void refresh();

    Hub hub_;
    BranchAccessDecision decision_;
    BranchWorkspaceTab tab_;
};

}  // namespace tarvo
