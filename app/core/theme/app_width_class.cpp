/*
 * Sorts a width into one of five layout classes, measuring the top-level window rather than the
 * widget itself.
 */
#include "core/theme/app_width_class.h"

#include <QtWidgets/QWidget>

namespace tarvo {

// The width is read once, so a resize needs a new object.
AppBreakpointsX::AppBreakpointsX(const QWidget& widget) : screenWidth_(widget.window()->width()) {}

AppWidthClass AppBreakpointsX::widthClass() const {
    // Widest first, bounds inclusive: 1440 is large, 1439 expanded.
    if (screenWidth_ >= 1680) return AppWidthClass::xlarge;
    if (screenWidth_ >= 1440) return AppWidthClass::large;
    if (screenWidth_ >= 1280) return AppWidthClass::expanded;
    if (screenWidth_ >= 1024) return AppWidthClass::medium;
    return AppWidthClass::compact;
}

}  // namespace tarvo
