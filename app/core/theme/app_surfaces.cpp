/*
 * Picks each surface tone by asking whether the given theme is dark, except the border, which is
 * handed on to the theme's border colour role. The forms without an argument fetch the theme in
 * force and pass it to the form that takes one, so each tone is decided in one place.
 */
#include "core/theme/app_surfaces.h"

#include "core/theme/app_colors.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"

namespace tarvo {

namespace {

// Light comes before dark at each call; both are plain integers, so swapped arguments would still
// compile.
quint32 byBrightness(const AppThemeData& theme, quint32 light, quint32 dark) { return theme.isDark() ? dark : light; }

}  // namespace

quint32 AppSurfaces::recessed() { return recessed(themeInForce()); }
quint32 AppSurfaces::recessed(const AppThemeData& theme) { return byBrightness(theme, 0xFFF1F5F9, 0xFF1A2130); }
quint32 AppSurfaces::elevated() { return elevated(themeInForce()); }
quint32 AppSurfaces::elevated(const AppThemeData& theme) { return byBrightness(theme, 0xFFFFFFFF, 0xFF1E2635); }
quint32 AppSurfaces::disabled() { return disabled(themeInForce()); }
quint32 AppSurfaces::disabled(const AppThemeData& theme) { return byBrightness(theme, 0xFFE9EDF3, 0xFF171D29); }
quint32 AppSurfaces::border() { return border(themeInForce()); }
quint32 AppSurfaces::border(const AppThemeData& theme) { return AppColors::borderColor(theme); }

}  // namespace tarvo
