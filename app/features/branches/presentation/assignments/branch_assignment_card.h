#pragma once

#include "framework/view/view.h"

#include <functional>

namespace tarvo {

struct BranchAssignmentItem;

// One member on the assignments tab: a primary member (with the permanent-move button when `move` is
// given) or a temporary helper, in its compact (under 600) or wide form.
class BranchAssignmentCard : public View {
    Q_OBJECT
public:
    enum class Kind { primary, helper };

    BranchAssignmentCard(const BranchAssignmentItem& item, Kind kind, bool compact, std::function<void()> move,
                         QWidget* parent = nullptr);
};

}  // namespace tarvo
