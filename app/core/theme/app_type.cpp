/*
 * Makes the text styles of screens, each as one row of size, weight, line height and tint given to
 * a shared builder that adds the font family and colour of a theme. The forms without an argument
 * look up the theme in force on each call, so a style kept by a caller does not follow a later
 * change of theme.
 */
#include "core/theme/app_type.h"

#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"

namespace tarvo {

namespace {

enum class Tint { main, sub };

TextStyle style(const AppThemeData& theme, qreal size, int weight, qreal height, Tint tint) {
    const ColorScheme& scheme = theme.scheme;
    TextStyle result;
    // Only the family is taken from bodyMedium. Its size, weight and colour are ignored, so
    // changing the type scale of the theme leaves these styles as they are.
    result.fontFamily = theme.textTheme.bodyMedium.fontFamily;
    // These are roles of the colour scheme, not the primaryText and secondaryText of the theme,
    // which are set separately.
    result.color = tint == Tint::main ? scheme.onSurface : scheme.onSurfaceVariant;
    result.fontSize = size;
    result.fontWeight = weight;
    result.height = height;
    return result;
}

}  // namespace

TextStyle AppType::pageTitle() { return pageTitle(themeInForce()); }
TextStyle AppType::pageTitle(const AppThemeData& t) { return style(t, 24, 800, 1.25, Tint::main); }
TextStyle AppType::sectionTitle() { return sectionTitle(themeInForce()); }
TextStyle AppType::sectionTitle(const AppThemeData& t) { return style(t, 18, 800, 1.3, Tint::main); }
TextStyle AppType::cardTitle() { return cardTitle(themeInForce()); }
TextStyle AppType::cardTitle(const AppThemeData& t) { return style(t, 15, 800, 1.3, Tint::main); }
TextStyle AppType::body() { return body(themeInForce()); }
TextStyle AppType::body(const AppThemeData& t) { return style(t, 14, 500, 1.45, Tint::main); }
TextStyle AppType::secondary() { return secondary(themeInForce()); }
TextStyle AppType::secondary(const AppThemeData& t) { return style(t, 13, 500, 1.45, Tint::sub); }
TextStyle AppType::caption() { return caption(themeInForce()); }
TextStyle AppType::caption(const AppThemeData& t) { return style(t, 12, 500, 1.4, Tint::sub); }
TextStyle AppType::label() { return label(themeInForce()); }
TextStyle AppType::label(const AppThemeData& t) { return style(t, 12, 700, 1.35, Tint::sub); }
TextStyle AppType::table() { return table(themeInForce()); }
TextStyle AppType::table(const AppThemeData& t) { return style(t, 13, 500, 1.35, Tint::main); }
TextStyle AppType::metric() { return metric(themeInForce()); }
TextStyle AppType::metric(const AppThemeData& t) { return style(t, 27, 800, 1.1, Tint::main); }

}  // namespace tarvo
