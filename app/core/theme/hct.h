#pragma once

#include <QtCore/QtGlobal>

namespace tarvo {

// Hue and chroma of CAM16 with the tone of CIE L*: the colour space of tonal palettes.
struct Hct {
    double hue = 0;
    double chroma = 0;
    double tone = 0;

    static Hct fromArgb(quint32 argb);
    // The sRGB colour with this hue and tone and the given chroma, or the most chroma the sRGB gamut
    // holds at that hue and tone when it holds less.
    static quint32 toArgb(double hue, double chroma, double tone);
};

}  // namespace tarvo
