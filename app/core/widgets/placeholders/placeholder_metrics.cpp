#include "core/widgets/placeholders/placeholder_metrics.h"

#include <QtWidgets/QAbstractScrollArea>
#include <algorithm>

namespace tarvo {

PlaceholderMetrics emptyViewMetrics(int width, std::optional<int> height, int illustrationSize) {
    const bool narrow = width < 420;
    const bool tiny = height && *height < 260;
    const bool isShort = height && *height < 330;
    if (tiny) return {std::min(illustrationSize, 56), 8};
    if (isShort) return {std::min(illustrationSize, 96), 12};
    if (narrow) return {std::min(illustrationSize, 120), 20};
    return {illustrationSize, 28};
}

PlaceholderMetrics errorViewMetrics(std::optional<int> height) {
    if (height && *height < 330) return {76, 8};
    if (height && *height < 400) return {96, 12};
    return {176, 28};
}

std::optional<int> offeredHeight(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QWidget* holder = w->parentWidget();
        if (!holder) break;
        if (auto* area = qobject_cast<const QAbstractScrollArea*>(holder->parentWidget()))
            if (area->viewport() == holder) return std::nullopt;
    }
    return widget->height();
}

}  // namespace tarvo
