/*
 * Works out the floating button's size and the positions it may take from the size of its area
 * alone. Size comes first, the space left over gives a range per axis, and default, clamped and
 * dragged positions all stay within these ranges.
 */
#include "features/shipment_intake/presentation/zones/add_zone_button_placement.h"

#include <algorithm>

namespace tarvo {

// An area of 100 by 40 gives a button of 68 by 8; one of 30 by 30 gives 0 by 0.
QSizeF AddZoneButtonPlacement::buttonSize() const {
    return QSizeF(std::clamp(area_.width() - 2 * margin, 0.0, maxWidth),
                  std::clamp(area_.height() - 2 * margin, 0.0, maxHeight));
}

bool AddZoneButtonPlacement::showsButton() const {
    const QSizeF size = buttonSize();
    return size.width() > 0 && size.height() > 0;
}

// Keeps low <= high, which std::clamp requires. A spare of 436 gives 16 to 420; a spare of 10
// gives 10 to 10, a single allowed position.
AddZoneButtonPlacement::Range AddZoneButtonPlacement::rangeFor(double spare) {
    spare = std::max(spare, 0.0);
    const double low = std::min(spare, margin);
    return {low, std::max(spare - margin, low)};
}

AddZoneButtonPlacement::Range AddZoneButtonPlacement::xRange() const {
    return rangeFor(area_.width() - buttonSize().width());
}

AddZoneButtonPlacement::Range AddZoneButtonPlacement::yRange() const {
    return rangeFor(area_.height() - buttonSize().height());
}

QPointF AddZoneButtonPlacement::defaultPosition(bool rightToLeft) const {
    const Range x = xRange();
    return QPointF(rightToLeft ? x.high : x.low, yRange().low);
}

QPointF AddZoneButtonPlacement::clamp(QPointF position) const {
    const Range x = xRange();
    const Range y = yRange();
    return QPointF(std::clamp(position.x(), x.low, x.high), std::clamp(position.y(), y.low, y.high));
}

QPointF AddZoneButtonPlacement::moveBy(QPointF position, QPointF delta) const { return clamp(clamp(position) + delta); }

}  // namespace tarvo
