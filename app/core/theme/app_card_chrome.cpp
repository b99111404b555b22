/*
 * Works out the fill, border, corner radius and shadows of a card from a theme's colours; the
 * overloads without a theme pass on the one in force.
 */
#include "core/theme/app_card_chrome.h"

#include "core/theme/app_colors.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"

namespace tarvo {

BoxDecoration AppCardChrome::decoration(std::optional<quint32> borderColor) {
    return decoration(themeInForce(), borderColor);
}

BoxDecoration AppCardChrome::decoration(const AppThemeData& theme, std::optional<quint32> borderColor) {
    return {AppColors::cardSurface(theme), borderColor.value_or(AppColors::borderColor(theme)), 1.0,
            AppRadius::rLarge, shadow(theme)};
}

QList<BoxShadow> AppCardChrome::shadow() { return shadow(themeInForce()); }

QList<BoxShadow> AppCardChrome::shadow(const AppThemeData& theme) {
    if (theme.isDark()) return {};
    // The top byte is the alpha: 0x14 is 20 of 255, about 8%, and 0x08 about 3%.
    return {{0x140F172A, QPointF(0, 8), 22, 0}, {0x080F172A, QPointF(0, 2), 4, 0}};
}

}  // namespace tarvo
