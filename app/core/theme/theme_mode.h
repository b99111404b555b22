#pragma once

#include <QtCore/QString>
#include <optional>

namespace tarvo {

// The appearance a user chose: follow the operating system, or always light or dark.
enum class ThemeMode { system, light, dark };

// The mode's stored name ("system", "light", "dark").
QString themeModeName(ThemeMode mode);
// The mode of a stored name, compared exactly; nothing for any other text.
std::optional<ThemeMode> parseThemeMode(const QString& name);

}  // namespace tarvo
