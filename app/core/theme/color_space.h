#pragma once

#include <QtCore/QtGlobal>

namespace tarvo::color_space {

// sRGB channel (0-255) to linear light on a 0-100 scale, and back (rounded, clamped).
double linearized(int channel);
int delinearized(double linear);

// CIE L* (0-100) and relative luminance Y (0-100) of the D65 white.
double lstarFromY(double y);
double yFromLstar(double lstar);
double lstarFromArgb(quint32 argb);

// An opaque colour from linear RGB (0-100 each), and the grey of an L*.
quint32 argbFromLinearRgb(double r, double g, double b);
quint32 argbFromLstar(double lstar);

// The colour with its alpha set to a fraction (0-1) of full opacity.
quint32 withOpacity(quint32 argb, double fraction);
// Every channel, alpha included, moved from one colour toward another by t (0-1).
quint32 lerpArgb(quint32 from, quint32 to, double t);

// Linear RGB (0-100) of an opaque colour and CIE XYZ conversions on the same scale.
struct Triple {
    double x;
    double y;
    double z;
};
Triple linearRgbOf(quint32 argb);
Triple xyzFromLinearRgb(const Triple& rgb);
Triple linearRgbFromXyz(const Triple& xyz);

}  // namespace tarvo::color_space
