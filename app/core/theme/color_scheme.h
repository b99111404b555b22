#pragma once

#include <QtCore/QtGlobal>

namespace tarvo {

enum class ThemeBrightness { light, dark };

// The colour roles of a theme, 0xAARRGGBB each.
struct ColorScheme {
    ThemeBrightness brightness = ThemeBrightness::light;
    quint32 primary = 0, onPrimary = 0, primaryContainer = 0, onPrimaryContainer = 0;
    quint32 secondary = 0, onSecondary = 0, secondaryContainer = 0, onSecondaryContainer = 0;
    quint32 tertiary = 0, onTertiary = 0, tertiaryContainer = 0, onTertiaryContainer = 0;
    quint32 error = 0, onError = 0, errorContainer = 0, onErrorContainer = 0;
    quint32 surface = 0, onSurface = 0, onSurfaceVariant = 0;
    quint32 surfaceContainerLowest = 0, surfaceContainerLow = 0, surfaceContainer = 0;
    quint32 surfaceContainerHigh = 0, surfaceContainerHighest = 0;
    quint32 outline = 0, outlineVariant = 0;
    quint32 inverseSurface = 0, onInverseSurface = 0, inversePrimary = 0;
    quint32 shadow = 0, scrim = 0, surfaceTint = 0;

    bool isDark() const { return brightness == ThemeBrightness::dark; }

    // Every role from one seed colour by the tonal-spot rule of dynamic colour: accents keep the
    // seed's hue at moderate chroma, tertiary turns 60 degrees, surfaces are near-neutral tints.
    static ColorScheme fromSeed(quint32 seed, ThemeBrightness brightness);

    friend bool operator==(const ColorScheme&, const ColorScheme&) = default;
};

}  // namespace tarvo
