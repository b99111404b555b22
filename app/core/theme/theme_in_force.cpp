/*
 * Holds the one current theme, built as the light theme on first use, and pushes a theme into the
 * application's palette, font and style sheet.
 */
#include "core/theme/theme_in_force.h"

#include "core/theme/app_theme.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/system_appearance.h"
#include "core/theme/text_style.h"
#include "core/theme/theme_palette.h"
#include "core/theme/theme_style_sheet.h"

#include <QtWidgets/QApplication>

namespace tarvo {

namespace {

AppThemeData& current() {
    static AppThemeData theme = AppTheme::lightTheme();
    return theme;
}

}  // namespace

// The reference stays valid, but its content changes with the next setThemeInForce.
const AppThemeData& themeInForce() { return current(); }

void setThemeInForce(const AppThemeData& theme) { current() = theme; }

void applyThemeToApplication(const AppThemeData& theme) {
    // Set first, so that whatever reads themeInForce() during the steps below sees the new theme.
    setThemeInForce(theme);
    // Must come before setPalette, after which the platform's own palette can no longer be read
    // here.
    notePlatformAppearance();
    QApplication::setPalette(themePalette(theme));
    QApplication::setFont(theme.textTheme.bodyMedium.toFont());
    qApp->setStyleSheet(themeStyleSheet(theme));
}

}  // namespace tarvo
