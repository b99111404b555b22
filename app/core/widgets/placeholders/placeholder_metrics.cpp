/*
 * Picks a placeholder's artwork size and spacing from fixed steps of room, and finds out whether
 * its height is bounded by walking up the widget's parents.
 */
#include "core/widgets/placeholders/placeholder_metrics.h"

#include "core/theme/app_space.h"

#include <QtWidgets/QAbstractScrollArea>
#include <algorithm>

namespace tarvo {

namespace {
constexpr int roomySpacing = 28;  // the outer spacing of a placeholder with room to spare
}  // namespace

PlaceholderMetrics emptyViewMetrics(int width, std::optional<int> height, int illustrationSize) {
    const bool narrow = width < 420;
    const bool tiny = height && *height < 260;
    const bool isShort = height && *height < 330;
    // Height is tested before width, so 400 wide by 250 high counts as tiny. The caps only shrink:
    // an illustration size of 40 stays 40.
    if (tiny) return {std::min(illustrationSize, 56), AppSpace::s8};
    if (isShort) return {std::min(illustrationSize, 96), AppSpace::s12};
    if (narrow) return {std::min(illustrationSize, 120), AppSpace::s20};
    return {illustrationSize, roomySpacing};
}

PlaceholderMetrics errorViewMetrics(std::optional<int> height) {
    // The limits are exclusive: 329 gives 76, 330 gives 96, and 400 or no bound gives 176.
    if (height && *height < 330) return {76, AppSpace::s8};
    if (height && *height < 400) return {96, AppSpace::s12};
    return {176, roomySpacing};
}

std::optional<int> offeredHeight(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QWidget* holder = w->parentWidget();
        if (!holder) break;
        // Comparing with viewport() leaves out widgets that an area holds outside its scrolled
        // content.
        if (auto* area = qobject_cast<const QAbstractScrollArea*>(holder->parentWidget()))
            if (area->viewport() == holder) return std::nullopt;
    }
    return widget->height();
}

}  // namespace tarvo
