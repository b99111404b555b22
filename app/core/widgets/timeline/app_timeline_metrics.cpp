/*
 * Derives icon and dot from the diameter: 26 gives 14.3 and 7.8, dense 22 gives 12.1 and 6.6.
 */
#include "core/widgets/timeline/app_timeline_metrics.h"

#include "core/theme/app_space.h"

namespace tarvo {

AppTimelineMetrics AppTimelineMetrics::of(bool dense) {
    const double diameter = dense ? 22 : 26;
    const int gap = dense ? AppSpace::s8 : AppSpace::s12;
    return {diameter, diameter * 0.55, diameter * 0.3, gap, gap, 2};
}

}  // namespace tarvo
