#pragma once

namespace tarvo {

// The measures of a timeline entry, regular or dense.
struct AppTimelineMetrics {
    double markerDiameter;
    double iconSize;  // the entry's icon inside the marker
    double dotDiameter;  // the dot shown when there is no icon
    int textGap;  // between the marker and the texts
    int entryGap;  // under every entry but the last
    double connectorWidth;

    static AppTimelineMetrics of(bool dense);
};

}  // namespace tarvo
