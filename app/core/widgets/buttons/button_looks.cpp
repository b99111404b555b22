#include "core/widgets/buttons/button_looks.h"

#include "core/theme/app_radius.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/color_space.h"
#include "core/theme/tarvo_fonts.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button_variant.h"

namespace tarvo {

namespace {

constexpr quint32 dangerRed = 0xFFEF4444;
constexpr quint32 pureWhite = 0xFFFFFFFF;

using color_space::withOpacity;

TextStyle labelStyle(qreal size, int weight) {
    return TarvoFonts::ui({.fontSize = size, .fontWeight = weight, .height = 1.35, .letterSpacing = 0});
}

// Fill, colours, shape and disabled look shared by the filled looks.
ButtonLook filled(const AppThemeData& theme, quint32 background, quint32 foreground) {
    ButtonLook look;
    look.background = background;
    look.foreground = foreground;
    look.disabledBackground = withOpacity(theme.scheme.onSurface, 0.06);
    look.disabledForeground = withOpacity(theme.scheme.onSurface, 0.32);
    look.overlay = pureWhite;
    look.radius = AppRadius::rLarge;
    return look;
}

}  // namespace

ButtonLook appButtonLook(AppButtonVariant variant, bool compact) {
    const AppThemeData& theme = themeInForce();
    const ColorScheme& scheme = theme.scheme;
    ButtonLook look;
    int weight = 800;
    qreal size = 15;
    switch (variant) {
    case AppButtonVariant::primary:
        look = filled(theme, theme.filledButtonBackground,
                      theme.filledButtonForeground ? theme.filledButtonForeground : scheme.onPrimary);
        look.minWidth = 64;
        look.sidePadding = compact ? 12 : 18;
        break;
    case AppButtonVariant::danger:
        look = filled(theme, dangerRed, pureWhite);
        look.minWidth = 64;
        look.sidePadding = compact ? 12 : 18;
        break;
    case AppButtonVariant::secondary:
        look.foreground = scheme.onSurface;
        look.disabledForeground = withOpacity(scheme.onSurface, 0.32);
        look.border = theme.outlinedButtonBorder;
        look.borderWidth = 1.4;
        look.overlay = withOpacity(scheme.onSurface, 0.60);
        look.radius = AppRadius::rLarge;
        look.minWidth = 64;
        look.sidePadding = compact ? 12 : 16;
        size = 14;
        weight = 700;
        break;
    case AppButtonVariant::tertiary:
        look.foreground = theme.textButtonForeground ? theme.textButtonForeground : scheme.primary;
        look.disabledForeground = withOpacity(scheme.onSurface, 0.32);
        look.overlay = look.foreground;
        look.radius = AppRadius::rMedium;
        look.minWidth = 40;
        look.sidePadding = compact ? 8 : 12;
        size = 14;
        weight = 600;
        break;
    }
    look.label = labelStyle(compact ? 13 : size, weight);
    look.minHeight = compact ? 40 : 44;
    look.iconSize = compact ? 16 : 18;
    look.spinnerDiameter = compact ? 13 : 15;
    look.spinnerStroke = 2.2;
    return look;
}

ButtonLook tonalButtonLook() {
    const AppThemeData& theme = themeInForce();
    const ColorScheme& scheme = theme.scheme;
    ButtonLook look = filled(theme, scheme.secondaryContainer, scheme.onSecondaryContainer);
    look.overlay = scheme.onSecondaryContainer;
    look.label = labelStyle(14, 700);
    look.minWidth = 64;
    look.minHeight = 44;
    look.sidePadding = 18;
    look.iconSize = 18;
    return look;
}

}  // namespace tarvo
