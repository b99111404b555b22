/*
 * Builds the colours and measures of the app's buttons from the theme in force at the time of the
 * call. appButtonLook() lets the variant choose colours, shape, padding and label weight, then
 * sets the measures that depend on compact after the switch. Primary, danger and tonal looks start
 * from filled() and adjust its result. A look is not updated afterwards, so it must be built again
 * when the theme changes.
 */
#include "core/widgets/buttons/button_looks.h"

#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/color_space.h"
#include "core/theme/tarvo_fonts.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button_variant.h"

namespace tarvo {

namespace {

constexpr int buttonMinWidth = 64;
constexpr int textButtonMinWidth = 40;  // the tertiary (text) button
constexpr int buttonHeight = 44;
constexpr int compactButtonHeight = 40;
// Off the spacing scale, as the filled buttons are drawn.
constexpr int filledSidePadding = 18;

using color_space::withOpacity;

TextStyle labelStyle(qreal size, int weight) {
    return TarvoFonts::ui({.fontSize = size, .fontWeight = weight, .height = 1.35, .letterSpacing = 0});
}

// Fill, colours, shape and disabled look shared by the filled looks.
ButtonLook filled(const AppThemeData& theme, quint32 background, quint32 foreground) {
    // Label, minimum sizes, padding and icon size are left for the caller. As this returns a fresh
    // look, it must come first: assigning it later would wipe fields already set.
    ButtonLook look;
    look.background = background;
    look.foreground = foreground;
    // The disabled colours come from the surface's text colour, not from the fill, so primary,
    // danger and tonal buttons look alike when disabled.
    look.disabledBackground = withOpacity(theme.scheme.onSurface, 0.06);
    look.disabledForeground = withOpacity(theme.scheme.onSurface, 0.32);
    look.overlay = AppPalette::white;
    look.radius = AppRadius::rLarge;
    return look;
}

}  // namespace

ButtonLook appButtonLook(AppButtonVariant variant, bool compact) {
    const AppThemeData& theme = themeInForce();
    const ColorScheme& scheme = theme.scheme;
    ButtonLook look;
    // These defaults serve primary and danger; the other two variants replace them.
    int weight = 800;
    qreal size = 15;
    switch (variant) {
    case AppButtonVariant::primary:
        // A theme value of 0 for the foreground means none is set, and onPrimary takes its place.
        look = filled(theme, theme.filledButtonBackground,
                      theme.filledButtonForeground ? theme.filledButtonForeground : scheme.onPrimary);
        look.minWidth = buttonMinWidth;
        look.sidePadding = compact ? AppSpace::s12 : filledSidePadding;
        break;
    case AppButtonVariant::danger:
        look = filled(theme, AppPalette::red500, AppPalette::white);
        look.minWidth = buttonMinWidth;
        look.sidePadding = compact ? AppSpace::s12 : filledSidePadding;
        break;
    case AppButtonVariant::secondary:
        // No background is set here, so the field keeps ButtonLook's default.
        look.foreground = scheme.onSurface;
        look.disabledForeground = withOpacity(scheme.onSurface, 0.32);
        look.border = theme.outlinedButtonBorder;
        look.borderWidth = 1.4;
        look.overlay = withOpacity(scheme.onSurface, 0.60);
        look.radius = AppRadius::rLarge;
        look.minWidth = buttonMinWidth;
        look.sidePadding = compact ? AppSpace::s12 : AppSpace::s16;
        size = 14;
        weight = 700;
        break;
    case AppButtonVariant::tertiary:
        look.foreground = theme.textButtonForeground ? theme.textButtonForeground : scheme.primary;
        look.disabledForeground = withOpacity(scheme.onSurface, 0.32);
        // Reads the foreground set above, so it has to come after it and follows the same fallback
        // to primary.
        look.overlay = look.foreground;
        look.radius = AppRadius::rMedium;
        look.minWidth = textButtonMinWidth;
        look.sidePadding = compact ? AppSpace::s8 : AppSpace::s12;
        size = 14;
        weight = 600;
        break;
    }
    // Compact replaces the size for every variant but keeps the weight: a secondary label goes
    // from 14 to 13 and stays at 700.
    look.label = labelStyle(compact ? 13 : size, weight);
    // Compact lowers the minimum height from 44 to 40; the minimum width stays as the variant set
    // it.
    look.minHeight = compact ? compactButtonHeight : buttonHeight;
    look.iconSize = compact ? 16 : 18;
    look.spinnerDiameter = compact ? 13 : 15;
    look.spinnerStroke = 2.2;
    return look;
}

ButtonLook tonalButtonLook() {
    const AppThemeData& theme = themeInForce();
    const ColorScheme& scheme = theme.scheme;
    ButtonLook look = filled(theme, scheme.secondaryContainer, scheme.onSecondaryContainer);
    // Replaces the white overlay from filled() with the text colour, so this line must follow that
    // call.
    look.overlay = scheme.onSecondaryContainer;
    look.label = labelStyle(14, 700);
    look.minWidth = buttonMinWidth;
    look.minHeight = buttonHeight;
    look.sidePadding = filledSidePadding;
    look.iconSize = 18;
    return look;
}

}  // namespace tarvo
