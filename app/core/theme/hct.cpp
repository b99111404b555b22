#include "core/theme/hct.h"

#include "core/theme/cam16.h"
#include "core/theme/color_space.h"

#include <cmath>

namespace tarvo {

namespace {

using color_space::Triple;

double luminanceOf(const Triple& rgb) { return color_space::xyzFromLinearRgb(rgb).y; }

// The appearance with this hue and chroma whose luminance is the target. J grows roughly as Y^0.55,
// so scaling J by that power of the luminance error converges in a few steps; bisection on J
// (luminance grows with J at a fixed hue and chroma) takes over when it does not.
Triple linearRgbAtLuminance(double hue, double chroma, double targetY) {
    double j = std::sqrt(targetY) * 11.0;
    for (int step = 0; step < 12; ++step) {
        const Triple rgb = Cam16::linearRgbOf(j, chroma, hue);
        const double y = luminanceOf(rgb);
        if (!(y > 0.0)) break;
        if (std::abs(y - targetY) < targetY * 1e-10) return rgb;
        j *= std::pow(targetY / y, 0.55);
    }
    double low = 0.0;
    double high = 200.0;
    Triple rgb{};
    for (int step = 0; step < 44; ++step) {
        const double middle = (low + high) / 2.0;
        rgb = Cam16::linearRgbOf(middle, chroma, hue);
        (luminanceOf(rgb) < targetY ? low : high) = middle;
    }
    return rgb;
}

bool inGamut(const Triple& rgb) {
    constexpr double slack = 0.01;
    auto inside = [](double value) { return value >= -slack && value <= 100.0 + slack; };
    return inside(rgb.x) && inside(rgb.y) && inside(rgb.z);
}

double normalizedHue(double hue) {
    const double wrapped = std::fmod(hue, 360.0);
    return wrapped < 0 ? wrapped + 360.0 : wrapped;
}

}  // namespace

Hct Hct::fromArgb(quint32 argb) {
    const Cam16 cam = Cam16::fromArgb(argb);
    return {cam.hue, cam.chroma, color_space::lstarFromArgb(argb)};
}

quint32 Hct::toArgb(double hue, double chroma, double tone) {
    if (chroma < 0.0001 || tone < 0.0001 || tone > 99.9999) return color_space::argbFromLstar(tone);
    hue = normalizedHue(hue);
    const double targetY = color_space::yFromLstar(tone);
    Triple best = linearRgbAtLuminance(hue, chroma, targetY);
    if (!inGamut(best)) {
        // Greys are always in gamut, so the most chroma that fits lies between 0 and the one asked.
        double low = 0.0;
        double high = chroma;
        best = linearRgbAtLuminance(hue, 0.0, targetY);
        for (int step = 0; step < 24; ++step) {
            const double middle = (low + high) / 2.0;
            const Triple candidate = linearRgbAtLuminance(hue, middle, targetY);
            if (inGamut(candidate)) {
                low = middle;
                best = candidate;
            } else {
                high = middle;
            }
        }
    }
    return color_space::argbFromLinearRgb(best.x, best.y, best.z);
}

}  // namespace tarvo
