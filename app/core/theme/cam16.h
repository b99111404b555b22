#pragma once

#include "core/theme/color_space.h"

namespace tarvo {

// The CAM16 appearance of a colour under the standard viewing conditions (D65 white, mid-grey
// background, average surround): lightness J, chroma C and hue h in degrees.
struct Cam16 {
    double hue = 0;
    double chroma = 0;
    double j = 0;

    static Cam16 fromArgb(quint32 argb);
    // Linear RGB (0-100, unclipped) of the appearance J, C, h.
    static color_space::Triple linearRgbOf(double j, double chroma, double hue);
};

}  // namespace tarvo
