/*
 * Converts theme modes to their stored names and back.
 */
#include "core/theme/theme_mode.h"

namespace tarvo {

QString themeModeName(ThemeMode mode) {
    switch (mode) {
    case ThemeMode::light:
        return u"light"_s;
    case ThemeMode::dark:
        return u"dark"_s;
    case ThemeMode::system:
        // A value outside the enumeration also ends up as "system".
        break;
    }
    return u"system"_s;
}

std::optional<ThemeMode> parseThemeMode(const QString& name) {
    // Comparing against themeModeName keeps the spellings in one place; a new mode must be added
    // to this list too.
    for (const ThemeMode mode : {ThemeMode::system, ThemeMode::light, ThemeMode::dark})
        if (name == themeModeName(mode)) return mode;
    return std::nullopt;
}

}  // namespace tarvo
