#pragma once

#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QSize>
#include <optional>

namespace tarvo::host {

inline constexpr QSize mainWindowLogicalSize{1400, 900};
inline constexpr QPoint mainWindowOrigin{10, 10};

// Where the main window opens, in physical pixels: the logical size scaled by dpi / 96 (truncated),
// capped to the work area and centred in it (the odd pixel goes right and down). Without a work area
// the window sits at the scaled origin with the scaled size, uncapped.
QRect initialWindowGeometry(double dpi, const std::optional<QRect>& workArea,
                            QSize logicalSize = mainWindowLogicalSize, QPoint origin = mainWindowOrigin);

}  // namespace tarvo::host
