#pragma once

#include "core/theme/color_scheme.h"
#include "core/theme/text_theme.h"

namespace tarvo {

// One complete visual theme as a value: the colour scheme, the type scale and the colours of the
// components that the tenant's brand changes. Widgets read it through the tokens, the palette and
// the style sheet built from it.
struct AppThemeData {
    ColorScheme scheme;
    TextTheme textTheme;

    quint32 scaffoldBackground = 0;
    quint32 divider = 0;
    quint32 primaryText = 0;
    quint32 secondaryText = 0;
    quint32 muted = 0;
    quint32 controlBorder = 0;
    quint32 raisedSurface = 0;
    quint32 inputFill = 0;
    quint32 inputBorder = 0;

    // Solid controls: these carry the raw brand colour.
    quint32 filledButtonBackground = 0;
    quint32 filledButtonForeground = 0;
    quint32 fabBackground = 0;
    quint32 fabForeground = 0;
    quint32 checkboxFill = 0;
    quint32 checkmark = 0;
    quint32 radioFill = 0;
    quint32 switchTrackSelected = 0;
    quint32 switchThumbSelected = 0;
    quint32 switchThumbUnselected = 0;
    quint32 switchTrackUnselected = 0;
    quint32 switchTrackOutlineSelected = 0;
    quint32 switchTrackOutlineUnselected = 0;
    quint32 radioUnselected = 0;
    quint32 segmentSelectedBackground = 0;
    quint32 segmentSelectedForeground = 0;

    // Text and thin lines: these carry the variant readable on the surface.
    quint32 textButtonForeground = 0;
    quint32 outlinedButtonBorder = 0;
    quint32 focusedInputBorder = 0;
    qreal focusedInputBorderWidth = 2.0;
    quint32 progressIndicator = 0;
    quint32 tabIndicator = 0;
    quint32 tabSelectedLabel = 0;
    quint32 navigationSelectedIcon = 0;
    quint32 navigationSelectedLabel = 0;
    quint32 navigationIndicator = 0;
    quint32 navigationUnselectedIcon = 0;
    quint32 chipSelectedBackground = 0;

    bool isDark() const { return scheme.isDark(); }

    friend bool operator==(const AppThemeData&, const AppThemeData&) = default;
};

}  // namespace tarvo
