#pragma once

namespace tarvo {

// Corner radii in logical pixels, the same on all four corners.
struct AppRadius {
    static constexpr double rSmall = 8;
    static constexpr double rMedium = 10;
    static constexpr double rLarge = 14;
};

}  // namespace tarvo
