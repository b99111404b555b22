#pragma once

#include "features/branches/data/models/branch_access_decision.h"
#include "features/branches/presentation/providers/branch_assignment_providers.h"
#include "framework/state/consumer_view.h"

namespace tarvo {

class AppPageHeader;
class RebuiltRegion;

// The workspace's assignments tab: the official manager, the primary members and the temporary helpers
// (each list 20 a page), the staffing changes the user may make from here, and the rules of branch
// assignments. Its texts are Arabic in both languages. The page numbers are its only state; the dialogs
// refresh the lists themselves.
class BranchAssignmentsTab : public ConsumerView {
    Q_OBJECT
public:
    BranchAssignmentsTab(Hub hub, BranchAccessDecision decision, QWidget* parent = nullptr);

private:
    bool isAuthorized() const { return decision_.isAuthorized() && decision_.hub; }
    void showHeaderActions();
    void showManager();
    void showSections();
    void goToPage(bool helpers, qint64 page);

    Hub hub_;
    BranchAccessDecision decision_;
    BranchAssignmentPermissions permissions_;
    qint64 primaryPage_ = 1;
    qint64 helperPage_ = 1;
    bool compact_ = true;
    AppPageHeader* header_;
    RebuiltRegion* manager_ = nullptr;
    RebuiltRegion* primary_ = nullptr;
    RebuiltRegion* helpers_ = nullptr;
};

}  // namespace tarvo
