/*
 * Converts between packed ARGB, linear RGB, CIE XYZ and L*. Channels are decoded to linear light
 * on a 0-100 scale, matrix products lead to XYZ and back, and encoding rounds and clamps to bytes.
 * The functions keep no state.
 */
#include "core/theme/color_space.h"

#include <algorithm>
#include <cmath>

namespace tarvo::color_space {

namespace {

// The cube-root and straight parts of the L* curve meet at this ratio, where L* is 8, since
// labKappa times labEpsilon is 216/27. Both directions must use the same pair to stay inverses.
constexpr double labEpsilon = 216.0 / 24389.0;
constexpr double labKappa = 24389.0 / 27.0;

int channel(quint32 argb, int shift) { return int((argb >> shift) & 0xFF); }

}  // namespace

double linearized(int channel) {
    const double normalized = channel / 255.0;
    const double linear =
        normalized <= 0.040449936 ? normalized / 12.92 : std::pow((normalized + 0.055) / 1.055, 2.4);
    return linear * 100.0;
}

int delinearized(double linear) {
    const double normalized = linear / 100.0;
    // Negative input takes the straight branch, so pow never gets a negative base, and the clamp
    // then turns it into 0. Slightly out-of-gamut colours rely on this.
    const double encoded =
        normalized <= 0.0031308 ? normalized * 12.92 : 1.055 * std::pow(normalized, 1.0 / 2.4) - 0.055;
    return std::clamp(int(std::lround(encoded * 255.0)), 0, 255);
}

double lstarFromY(double y) {
    const double ratio = y / 100.0;
    const double f = ratio > labEpsilon ? std::cbrt(ratio) : (labKappa * ratio + 16.0) / 116.0;
    return 116.0 * f - 16.0;
}

double yFromLstar(double lstar) {
    const double f = (lstar + 16.0) / 116.0;
    const double cube = f * f * f;
    return 100.0 * (cube > labEpsilon ? cube : (116.0 * f - 16.0) / labKappa);
}

double lstarFromArgb(quint32 argb) { return lstarFromY(xyzFromLinearRgb(linearRgbOf(argb)).y); }

quint32 argbFromLinearRgb(double r, double g, double b) {
    return 0xFF000000u | quint32(delinearized(r)) << 16 | quint32(delinearized(g)) << 8 | quint32(delinearized(b));
}

quint32 argbFromLstar(double lstar) {
    // The luminance weights add up to 1, so three channels equal to Y have exactly the luminance
    // Y.
    const double y = yFromLstar(lstar);
    return argbFromLinearRgb(y, y, y);
}

// The alpha is replaced, not multiplied: 0.10 gives 25.5, rounded to 26, whatever the alpha was
// before.
quint32 withOpacity(quint32 argb, double fraction) {
    return quint32(std::lround(std::clamp(fraction, 0.0, 1.0) * 255.0)) << 24 | (argb & 0x00FFFFFF);
}

quint32 lerpArgb(quint32 from, quint32 to, double t) {
    quint32 result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const double a = (from >> shift) & 0xFF;
        const double b = (to >> shift) & 0xFF;
        // Clamping each channel keeps a t outside 0-1 from spilling into the neighbouring byte.
        result |= quint32(std::clamp(std::lround(a + (b - a) * t), 0L, 255L)) << shift;
    }
    return result;
}

Triple linearRgbOf(quint32 argb) {
    return {linearized(channel(argb, 16)), linearized(channel(argb, 8)), linearized(channel(argb, 0))};
}

Triple xyzFromLinearRgb(const Triple& c) {
    return {0.41233895 * c.x + 0.35762064 * c.y + 0.18051042 * c.z,
            0.2126 * c.x + 0.7152 * c.y + 0.0722 * c.z,
            0.01932141 * c.x + 0.11916382 * c.y + 0.95034478 * c.z};
}

// The inverse of the matrix in xyzFromLinearRgb, up to rounding; change the two together.
Triple linearRgbFromXyz(const Triple& c) {
    return {3.2413774792388685 * c.x - 1.5376652402851851 * c.y - 0.49885366846268053 * c.z,
            -0.9691452513005321 * c.x + 1.8758853451067872 * c.y + 0.04156585323298634 * c.z,
            0.05562093689691305 * c.x - 0.20395524564742123 * c.y + 1.0571799111220335 * c.z};
}

}  // namespace tarvo::color_space
