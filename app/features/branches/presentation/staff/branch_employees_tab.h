#pragma once

#include "features/branches/data/models/branch_employee_roster.h"
#include "features/branches/data/models/hub.h"
#include "framework/state/consumer_view.h"

#include <optional>

namespace tarvo {

class RebuiltRegion;

// The workspace's employees tab: the branch's operation staff from its roster, with three counters, the
// official manager and the parity, the section chips (remembered per branch for the process) and the
// staff cards of the chosen sections. It changes nothing; its texts are Arabic in both languages.
class BranchEmployeesTab : public ConsumerView {
    Q_OBJECT
public:
    explicit BranchEmployeesTab(Hub hub, QWidget* parent = nullptr);

private:
    void rebuild();
    void choose(BranchEmployeeFilter filter);

    Hub hub_;
    std::optional<BranchEmployeeRoster> roster_;
    BranchEmployeeFilter filter_ = BranchEmployeeFilter::all;
    RebuiltRegion* content_;
};

}  // namespace tarvo
