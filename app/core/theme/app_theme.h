#pragma once

#include "core/theme/app_theme_data.h"
#include "core/theme/theme_mode.h"

#include <optional>

namespace tarvo {

struct BrandConfig;

// The two visual themes of the application, built fresh on every call, and the same themes in a
// tenant's brand: solid controls take the brand colour unchanged, text and thin lines on the surface
// take its variant readable there.
class AppTheme {
public:
    static constexpr quint32 seedColor = 0xFF2563EB;

    static AppThemeData lightTheme();
    static AppThemeData darkTheme();
    // The base theme unchanged when there is no brand.
    static AppThemeData lightThemeForBrand(const std::optional<BrandConfig>& brand);
    static AppThemeData darkThemeForBrand(const std::optional<BrandConfig>& brand);
    // The brand's light or dark theme as the mode asks; the system mode follows the operating system.
    static AppThemeData themeForMode(const std::optional<BrandConfig>& brand, ThemeMode mode);
};

}  // namespace tarvo
