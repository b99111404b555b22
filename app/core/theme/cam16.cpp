/*
 * Converts colours to hue, chroma and lightness in the CAM16 appearance model and back. The
 * forward path runs from linear RGB through XYZ and cone responses to adapted responses, from
 * which the three values are derived; linearRgbOf undoes those steps in reverse. Both directions
 * share one set of viewing conditions, and their constants belong together: changing one side
 * alone breaks the round trip.
 */
#include "core/theme/cam16.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace tarvo {

namespace {

using color_space::Triple;

constexpr double pi = std::numbers::pi;

Triple toCone(const Triple& xyz) {
    return {0.401288 * xyz.x + 0.650173 * xyz.y - 0.051461 * xyz.z,
            -0.250268 * xyz.x + 1.204414 * xyz.y + 0.045854 * xyz.z,
            -0.002079 * xyz.x + 0.048952 * xyz.y + 0.953127 * xyz.z};
}

// Rounded inverse of the matrix in toCone.
Triple fromCone(const Triple& cone) {
    return {1.8620678 * cone.x - 1.0112547 * cone.y + 0.14918678 * cone.z,
            0.38752654 * cone.x + 0.62144744 * cone.y - 0.00897398 * cone.z,
            -0.01584150 * cone.x - 0.03412294 * cone.y + 1.0499644 * cone.z};
}

// Works on the magnitude and restores the sign afterwards, since a power of a negative number with
// a fractional exponent is NaN. The result stays below 400 in size.
double adapted(double component, double fl) {
    const double factor = std::pow(fl * std::abs(component) / 100.0, 0.42);
    return std::copysign(400.0 * factor / (factor + 27.13), component);
}

double unadapted(double adaptedComponent, double fl) {
    // Undoes the compression in adapted. Beyond 400 the divisor turns negative, and the lower
    // limit of 0 keeps the power from becoming NaN.
    const double base = std::max(0.0, 27.13 * std::abs(adaptedComponent) / (400.0 - std::abs(adaptedComponent)));
    return std::copysign(100.0 / fl * std::pow(base, 1.0 / 0.42), adaptedComponent);
}

struct ViewingConditions {
    std::array<double, 3> rgbD{};
    double n = 0, aw = 0, nbb = 0, ncb = 0, c = 0, nc = 0, fl = 0, z = 0;

    ViewingConditions() {
        const Triple white{95.047, 100.0, 108.883};
        const double backgroundY = color_space::yFromLstar(50.0);
        // A mid-grey background of L* 50 has a Y of about 18.4, which gives about 11.7 here.
        const double adaptingLuminance = 200.0 / pi * backgroundY / 100.0;
        const double surroundFactor = 0.8 + 2.0 / 10.0;  // average surround
        // With the factor of 1.0 set above, this comes to 0.69.
        c = 0.59 + (0.69 - 0.59) * (surroundFactor - 0.9) * 10.0;
        nc = surroundFactor;
        const double degree = std::clamp(
            surroundFactor * (1.0 - (1.0 / 3.6) * std::exp((-adaptingLuminance - 42.0) / 92.0)), 0.0, 1.0);
        const Triple whiteCone = toCone(white);
        const std::array<double, 3> cones{whiteCone.x, whiteCone.y, whiteCone.z};
        // Blends full adaptation to the white point with none; a degree of 0 would leave each
        // factor at 1.
        for (size_t i = 0; i < 3; ++i) rgbD[i] = degree * (100.0 / cones[i]) + 1.0 - degree;
        const double k = 1.0 / (5.0 * adaptingLuminance + 1.0);
        const double k4 = k * k * k * k;
        fl = k4 * adaptingLuminance + 0.1 * (1.0 - k4) * (1.0 - k4) * std::cbrt(5.0 * adaptingLuminance);
        n = backgroundY / white.y;
        z = 1.48 + std::sqrt(n);
        nbb = 0.725 / std::pow(n, 0.2);
        ncb = nbb;
        std::array<double, 3> whiteAdapted{};
        for (size_t i = 0; i < 3; ++i) whiteAdapted[i] = adapted(rgbD[i] * cones[i], fl);
        // The response of white, against which lightness is measured. It needs rgbD, fl and nbb,
        // so it is worked out last.
        aw = (2.0 * whiteAdapted[0] + whiteAdapted[1] + 0.05 * whiteAdapted[2]) * nbb;
    }
};

const ViewingConditions& standardConditions() {
    // Built on first use and shared from then on, as the conditions never change.
    static const ViewingConditions conditions;
    return conditions;
}

double eccentricity(double hueRadians) { return 0.25 * (std::cos(hueRadians + 2.0) + 3.8); }

}  // namespace

Cam16 Cam16::fromArgb(quint32 argb) {
    const ViewingConditions& vc = standardConditions();
    const Triple cone = toCone(color_space::xyzFromLinearRgb(color_space::linearRgbOf(argb)));
    const double rA = adapted(vc.rgbD[0] * cone.x, vc.fl);
    const double gA = adapted(vc.rgbD[1] * cone.y, vc.fl);
    const double bA = adapted(vc.rgbD[2] * cone.z, vc.fl);
    const double a = (11.0 * rA - 12.0 * gA + bA) / 11.0;
    const double b = (rA + gA - 2.0 * bA) / 9.0;
    const double u = (20.0 * rA + 20.0 * gA + 21.0 * bA) / 20.0;
    const double p2 = (40.0 * rA + 20.0 * gA + bA) / 20.0;
    double hue = std::atan2(b, a) * 180.0 / pi;
    if (hue < 0) hue += 360.0;
    // A tiny negative angle plus 360 can round to exactly 360, which this turns back into 0,
    // keeping hue below 360.
    if (hue >= 360.0) hue -= 360.0;
    const double j = 100.0 * std::pow(p2 * vc.nbb / vc.aw, vc.c * vc.z);
    const double p1 = 50000.0 / 13.0 * eccentricity(hue * pi / 180.0) * vc.nc * vc.ncb;
    // The added 0.305 keeps the divisor above zero for black, where all the responses are 0.
    const double t = p1 * std::hypot(a, b) / (u + 0.305);
    const double alpha = std::pow(t, 0.9) * std::pow(1.64 - std::pow(0.29, vc.n), 0.73);
    return {hue, alpha * std::sqrt(j / 100.0), j};
}

// Takes lightness first and hue last, the reverse of the order in which fromArgb fills its result.
Triple Cam16::linearRgbOf(double j, double chroma, double hue) {
    const ViewingConditions& vc = standardConditions();
    // Zero lightness would divide by zero. With alpha 0, both a and b below become 0 and the
    // colour is a neutral grey or black.
    const double alpha = (chroma == 0.0 || j == 0.0) ? 0.0 : chroma / std::sqrt(j / 100.0);
    const double t = std::pow(alpha / std::pow(1.64 - std::pow(0.29, vc.n), 0.73), 1.0 / 0.9);
    const double hueRadians = hue * pi / 180.0;
    const double ac = vc.aw * std::pow(j / 100.0, 1.0 / vc.c / vc.z);
    const double p1 = eccentricity(hueRadians) * (50000.0 / 13.0) * vc.nc * vc.ncb;
    const double p2 = ac / vc.nbb;
    const double hSin = std::sin(hueRadians);
    const double hCos = std::cos(hueRadians);
    const double gamma = 23.0 * (p2 + 0.305) * t / (23.0 * p1 + 11.0 * t * hCos + 108.0 * t * hSin);
    const double a = gamma * hCos;
    const double b = gamma * hSin;
    // These three lines solve the forward formulas for p2, a and b to get the adapted responses
    // back.
    const double rA = (460.0 * p2 + 451.0 * a + 288.0 * b) / 1403.0;
    const double gA = (460.0 * p2 - 891.0 * a - 261.0 * b) / 1403.0;
    const double bA = (460.0 * p2 - 220.0 * a - 6300.0 * b) / 1403.0;
    // Dividing by rgbD removes the white point adaptation applied on the way in.
    const Triple cone{unadapted(rA, vc.fl) / vc.rgbD[0], unadapted(gA, vc.fl) / vc.rgbD[1],
                      unadapted(bA, vc.fl) / vc.rgbD[2]};
    return color_space::linearRgbFromXyz(fromCone(cone));
}

}  // namespace tarvo
