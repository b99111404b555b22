/*
 * Works out in physical pixels where a window opens and how large a screen is, by plain arithmetic
 * on the arguments.
 */
#include "window_geometry.h"

#include <algorithm>
#include <cmath>

namespace tarvo::host {

QRect initialWindowGeometry(double dpi, const std::optional<QRect>& workArea, const QMargins& frame,
                            QSize logicalSize, QPoint origin) {
    const double scale = dpi / 96.0;
    const int scaledWidth = static_cast<int>(logicalSize.width() * scale);
    const int scaledHeight = static_cast<int>(logicalSize.height() * scale);
    QRect window;
    if (!workArea) {
        window = QRect(static_cast<int>(origin.x() * scale), static_cast<int>(origin.y() * scale), scaledWidth,
                       scaledHeight);
    } else {
        // At 144 dpi the scale is 1.5 and 1400 x 900 becomes 2100 x 1350; a work area of 1920 x
        // 1040 caps both, so the window fills it.
        const int width = std::min(workArea->width(), scaledWidth);
        const int height = std::min(workArea->height(), scaledHeight);
        window = QRect(workArea->left() + (workArea->width() - width) / 2,
                       workArea->top() + (workArea->height() - height) / 2, width, height);
    }
    return window.marginsRemoved(frame);
}

QRect physicalScreenRect(const QRect& scaledGeometry, qreal devicePixelRatio) {
    // A scaled 1536 x 864 at ratio 1.25 gives 1920 x 1080; rounding absorbs a product that lands
    // just under a whole pixel.
    return QRect(scaledGeometry.topLeft(), QSize(int(std::lround(scaledGeometry.width() * devicePixelRatio)),
                                                 int(std::lround(scaledGeometry.height() * devicePixelRatio))));
}

}  // namespace tarvo::host
