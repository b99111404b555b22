/*
 * Builds a text style in the system's fixed-width family; weight, height and letter spacing stay
 * unset, and so inherited, unless bold sets the weight.
 */
#include "core/theme/monospaced_style.h"

#include "core/theme/app_colors.h"

#include <QtGui/QFontDatabase>

namespace tarvo {

TextStyle monospacedStyle(qreal size, std::optional<quint32> colour, bool bold) {
    TextStyle style;
    style.fontFamily = QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    style.fontSize = size;
    style.color = colour ? *colour : AppColors::textOn();
    if (bold) style.fontWeight = 700;
    return style;
}

}  // namespace tarvo
