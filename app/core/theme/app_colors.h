#pragma once

#include <QtCore/QtGlobal>

namespace tarvo {

struct AppThemeData;

// Colour roles read from a theme (the theme in force unless one is passed) and the two contrast rules.
class AppColors {
public:
    static quint32 bg();
    static quint32 bg(const AppThemeData& theme);
    static quint32 cardSurface();
    static quint32 cardSurface(const AppThemeData& theme);
    static quint32 textOn();
    static quint32 textOn(const AppThemeData& theme);
    static quint32 textSubOn();
    static quint32 textSubOn(const AppThemeData& theme);
    static quint32 borderColor();
    static quint32 borderColor(const AppThemeData& theme);

    // Black or white, whichever contrasts more with the colour; a tie gives white.
    static quint32 foregroundOn(quint32 colour);
    // The colour itself when its contrast with the background is at least 3, else the first of twenty
    // steps toward black (light backgrounds) or white (dark ones) that reaches 4.5, else that extreme.
    static quint32 readableOn(quint32 colour, quint32 background);

    // WCAG 2 relative luminance (0-1, alpha ignored) and contrast ratio (1-21).
    static double luminance(quint32 colour);
    static double contrast(quint32 a, quint32 b);
};

}  // namespace tarvo
