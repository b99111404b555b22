#pragma once

#include "framework/view/view.h"

namespace tarvo {

struct BranchAccessDecision;
struct Hub;

// The workspace tabs of the branch's own operations, which come with that work: each names itself and
// the branch until then.
class PendingBranchTab : public View {
    Q_OBJECT
public:
    PendingBranchTab(const QString& ar, const QString& en, const Hub& hub, QWidget* parent = nullptr);
};

}  // namespace tarvo
