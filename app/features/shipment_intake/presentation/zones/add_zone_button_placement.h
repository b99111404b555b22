#pragma once

#include <QtCore/QPointF>
#include <QtCore/QSizeF>

namespace tarvo {

// Where the zone screen's floating add button may stand in its content area: 16 pixels from every edge
// where there is room, by default at the top on the reading side's start.
class AddZoneButtonPlacement {
public:
    static constexpr double margin = 16;
    static constexpr double maxWidth = 164;  // the extended button's width
    static constexpr double maxHeight = 56;

    explicit AddZoneButtonPlacement(QSizeF area) : area_(area) {}

    // The area less 32 each way, at most 164 by 56; no button when either side is 0.
    QSizeF buttonSize() const;
    bool showsButton() const;
    // Top right in a right-to-left layout, top left otherwise.
    QPointF defaultPosition(bool rightToLeft) const;
    // The position pulled into the range (a smaller area brings the button back inside).
    QPointF clamp(QPointF position) const;
    // A drag step from a position, clamped before and after.
    QPointF moveBy(QPointF position, QPointF delta) const;

private:
    struct Range {
        double low;
        double high;
    };
    static Range rangeFor(double spare);
    Range xRange() const;
    Range yRange() const;

    QSizeF area_;
};

}  // namespace tarvo
