#pragma once

namespace tarvo {

struct AppThemeData;

// The theme every token reads when no theme is passed: the light base theme until one is set.
const AppThemeData& themeInForce();
void setThemeInForce(const AppThemeData& theme);

// Sets the theme in force and gives the application its palette and style sheet.
void applyThemeToApplication(const AppThemeData& theme);

}  // namespace tarvo
