#include "core/widgets/timeline/app_timeline_metrics.h"

namespace tarvo {

AppTimelineMetrics AppTimelineMetrics::of(bool dense) {
    const double diameter = dense ? 22 : 26;
    return {diameter, diameter * 0.55, diameter * 0.3, dense ? 8 : 12, dense ? 8 : 12, 2};
}

}  // namespace tarvo
