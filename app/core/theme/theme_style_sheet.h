#pragma once

class QString;

namespace tarvo {

struct AppThemeData;

// The application style sheet of a theme: buttons, fields, check marks, tabs, progress, scroll bars,
// menus, tool tips and table headers drawn in the theme's colours and shapes. A push button is filled
// unless its "variant" property is "outlined" or "text"; a field shows the error border while its
// "error" property is true.
QString themeStyleSheet(const AppThemeData& theme);

}  // namespace tarvo
