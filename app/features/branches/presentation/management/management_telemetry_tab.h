#pragma once

#include "framework/state/consumer_view.h"

namespace tarvo {

class RebuiltRegion;

// The administration page's compatibility tab: the counters of writes still made the old way, the four
// core actions first and any other ones under their own heading.
class ManagementTelemetryTab : public ConsumerView {
    Q_OBJECT
public:
    explicit ManagementTelemetryTab(QWidget* parent = nullptr);

private:
    RebuiltRegion* list_;
};

}  // namespace tarvo
