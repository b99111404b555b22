#pragma once

#include "features/branches/data/models/branch_manager_parity.h"
#include "features/branches/data/models/hub.h"
#include "framework/state/consumer_view.h"

#include <optional>

namespace tarvo {

class RebuiltRegion;
struct BranchOverviewData;

// The workspace's first tab: who and where the branch is, how its official manager stands, what branch
// custody means, and its five live counters, each with its own outcome. Its texts are Arabic in both
// languages. The refresh and the error view's retry read the counters again, not the access decision.
class BranchOverviewTab : public ConsumerView {
    Q_OBJECT
public:
    BranchOverviewTab(Hub hub, std::optional<BranchManagerParity> parity, QWidget* parent = nullptr);

private:
    void showCounters(const BranchOverviewData& data);
    static QWidget* overviewCounters(const BranchOverviewData& data);
    void refresh();

    Hub hub_;
    RebuiltRegion* counters_;
};

}  // namespace tarvo
