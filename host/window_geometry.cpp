#include "window_geometry.h"

#include <algorithm>

namespace tarvo::host {

QRect initialWindowGeometry(double dpi, const std::optional<QRect>& workArea, QSize logicalSize, QPoint origin) {
    const double scale = dpi / 96.0;
    const int scaledWidth = static_cast<int>(logicalSize.width() * scale);
    const int scaledHeight = static_cast<int>(logicalSize.height() * scale);
    if (!workArea)
        return QRect(static_cast<int>(origin.x() * scale), static_cast<int>(origin.y() * scale), scaledWidth,
                     scaledHeight);
    const int width = std::min(workArea->width(), scaledWidth);
    const int height = std::min(workArea->height(), scaledHeight);
    return QRect(workArea->left() + (workArea->width() - width) / 2,
                 workArea->top() + (workArea->height() - height) / 2, width, height);
}

}  // namespace tarvo::host
