#pragma once

#include "features/branches/data/models/branch_assignment_models.h"
#include "features/branches/presentation/assignments/branch_assignment_card.h"
#include "features/branches/presentation/providers/branch_assignment_providers.h"
#include "framework/state/consumer_view.h"

#include <functional>

namespace tarvo {

class RebuiltRegion;
class ThemedText;

// One roster section of the assignments tab for one page: its heading with the page's total, then
// nothing while it loads, its failure with a retry, its empty message, or its cards and the pager.
class BranchAssignmentSection : public ConsumerView {
    Q_OBJECT
public:
    struct Options {
        BranchAssignmentCard::Kind kind = BranchAssignmentCard::Kind::primary;
        BranchRosterQuery query;
        bool compact = false;
        // The move of one member, none where the user may not move them.
        std::function<std::function<void()>(const BranchAssignmentItem&)> moveOf;
        std::function<void(qint64 page)> goToPage;
    };

    explicit BranchAssignmentSection(Options options, QWidget* parent = nullptr);

private:
    void show(const AsyncValue<BranchPageResult<BranchAssignmentItem>>& page);

    Options options_;
    ThemedText* count_;
    RebuiltRegion* body_;
};

}  // namespace tarvo
