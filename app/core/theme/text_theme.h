#pragma once

#include "core/theme/text_style.h"

namespace tarvo {

// The fifteen roles of a type scale.
struct TextTheme {
    TextStyle displayLarge, displayMedium, displaySmall;
    TextStyle headlineLarge, headlineMedium, headlineSmall;
    TextStyle titleLarge, titleMedium, titleSmall;
    TextStyle bodyLarge, bodyMedium, bodySmall;
    TextStyle labelLarge, labelMedium, labelSmall;

    friend bool operator==(const TextTheme&, const TextTheme&) = default;
};

}  // namespace tarvo
