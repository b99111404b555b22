#pragma once

#include <QtCore/QMargins>
#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QSize>
#include <optional>

namespace tarvo::host {

inline constexpr QSize mainWindowLogicalSize{1400, 900};
inline constexpr QPoint mainWindowOrigin{10, 10};

// Where the main window opens, in physical pixels. The whole window, its frame included, takes the
// logical size scaled by dpi / 96 (truncated), capped to the work area and centred in it (the odd pixel
// goes right and down); without a work area it sits at the scaled origin with the scaled size, uncapped.
// The result is the client area inside that window, `frame` being the frame's width on each side.
QRect initialWindowGeometry(double dpi, const std::optional<QRect>& workArea, const QMargins& frame = {},
                            QSize logicalSize = mainWindowLogicalSize, QPoint origin = mainWindowOrigin);

// A monitor's rectangle in the system's physical pixels, from Qt's scaled screen geometry and the
// screen's pixel ratio: Qt keeps a screen's top-left corner where the system has it and scales only its
// size.
QRect physicalScreenRect(const QRect& scaledGeometry, qreal devicePixelRatio);

}  // namespace tarvo::host
