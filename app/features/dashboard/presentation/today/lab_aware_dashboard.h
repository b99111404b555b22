#pragma once

#include "features/dashboard/presentation/home/dashboard_parts.h"
#include "framework/state/consumer_view.h"

namespace tarvo {

class RebuiltRegion;

// The content of "/dashboard": the lab's Today home while the lab switch is on, seller mode is off and the
// profile is a staff role's; else the role dashboard. It decides again whenever one of the three changes.
class LabAwareDashboard : public ConsumerView {
    Q_OBJECT
public:
    explicit LabAwareDashboard(DashboardParts parts, QWidget* parent = nullptr);

    bool showsLabHome() const { return labHome_ == true; }

private:
    void choose();

    DashboardParts parts_;
    std::optional<bool> labHome_;
    RebuiltRegion* content_;
};

}  // namespace tarvo
