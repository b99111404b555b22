#pragma once

#include <optional>

class QWidget;

namespace tarvo {

// The artwork size and the outer spacing of a placeholder view for the room it is offered.
struct PlaceholderMetrics {
    int artworkCap = 0;
    int spacing = 0;

    friend bool operator==(const PlaceholderMetrics&, const PlaceholderMetrics&) = default;
};

// An empty view: narrow under 420 wide; tiny under 260 high, short under 330 high. A height of nullopt
// is unbounded (a scrolling list), which is never tiny or short.
PlaceholderMetrics emptyViewMetrics(int width, std::optional<int> height, int illustrationSize);

// An error view goes by its height alone: short under 330, medium under 400.
PlaceholderMetrics errorViewMetrics(std::optional<int> height);

// The height a widget is offered: unbounded when it sits inside a scrolling area, else its own.
std::optional<int> offeredHeight(const QWidget* widget);

}  // namespace tarvo
