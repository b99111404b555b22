#pragma once

#include "framework/view/view.h"

namespace tarvo {

struct BranchStaffMemberItem;

// One staff membership on the employees tab: who, in which capacity and scope, since when (or for
// which help period), greyed with a red mark when the account cannot work.
class BranchStaffCard : public View {
    Q_OBJECT
public:
    explicit BranchStaffCard(const BranchStaffMemberItem& member, QWidget* parent = nullptr);
};

}  // namespace tarvo
