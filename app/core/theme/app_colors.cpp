/*
 * Picks colours from a theme and works out which ones can be read on a given background. The calls
 * without a theme use the one in force. The contrast functions all rest on the relative luminance
 * of a colour, from 0 for black to 1 for white.
 */
#include "core/theme/app_colors.h"

#include "core/theme/app_theme_data.h"
#include "core/theme/color_space.h"
#include "core/theme/theme_in_force.h"

#include <algorithm>

namespace tarvo {

namespace {

constexpr quint32 white = 0xFFFFFFFF;
constexpr quint32 black = 0xFF000000;

}  // namespace

quint32 AppColors::bg() { return bg(themeInForce()); }
quint32 AppColors::bg(const AppThemeData& theme) { return theme.scaffoldBackground; }
quint32 AppColors::cardSurface() { return cardSurface(themeInForce()); }
quint32 AppColors::cardSurface(const AppThemeData& theme) { return theme.scheme.surface; }
quint32 AppColors::textOn() { return textOn(themeInForce()); }
quint32 AppColors::textOn(const AppThemeData& theme) { return theme.scheme.onSurface; }
quint32 AppColors::textSubOn() { return textSubOn(themeInForce()); }
quint32 AppColors::textSubOn(const AppThemeData& theme) { return theme.scheme.onSurfaceVariant; }
quint32 AppColors::borderColor() { return borderColor(themeInForce()); }
quint32 AppColors::borderColor(const AppThemeData& theme) { return theme.divider; }

double AppColors::luminance(quint32 colour) {
    // The sRGB transfer curve on a 0-1 scale, weighted as WCAG 2 defines relative luminance.
    const color_space::Triple linear = color_space::linearRgbOf(colour);
    // The linear channels run from 0 to 100, hence the division.
    return (0.2126 * linear.x + 0.7152 * linear.y + 0.0722 * linear.z) / 100.0;
}

double AppColors::contrast(quint32 a, quint32 b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter colour goes on top, so the order of arguments does not matter: black and white
    // give 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

quint32 AppColors::foregroundOn(quint32 colour) {
    const double l = luminance(colour);
    // The contrast formula with white's luminance of 1 and black's of 0 filled in. White wins up
    // to a luminance of about 0.179, ties included.
    const double withWhite = 1.05 / (l + 0.05);
    const double withBlack = (l + 0.05) / 0.05;
    return withWhite >= withBlack ? white : black;
}

quint32 AppColors::readableOn(quint32 colour, quint32 background) {
    if (contrast(colour, background) >= 3.0) return colour;
    const quint32 target = luminance(background) >= 0.5 ? black : white;
    // Moves 5% closer to the target each time and stops at the first mix that passes, which keeps
    // as much of the original colour as possible.
    for (int step = 1; step <= 20; ++step) {
        const quint32 candidate = color_space::lerpArgb(colour, target, step / 20.0);
        if (contrast(candidate, background) >= 4.5) return candidate;
    }
    return target;
}

}  // namespace tarvo
