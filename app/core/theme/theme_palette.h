#pragma once

class QPalette;

namespace tarvo {

struct AppThemeData;

// The widget palette of a theme: page, surfaces, text, lines and the readable accent for selection
// and links.
QPalette themePalette(const AppThemeData& theme);

}  // namespace tarvo
