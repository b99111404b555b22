/*
 * Makes text styles as functions, so each call starts from the current body style and asks for the
 * colour again. The secondary and strong styles only fix the weight and colour source of
 * reportTextStyle.
 */
#include "features/admin/presentation/widgets/report_text_styles.h"

#include "core/theme/app_colors.h"
#include "core/theme/app_type.h"

namespace tarvo {

std::function<TextStyle()> reportTextStyle(qreal size, int weight, std::function<quint32()> colour) {
    return [size, weight, colour = std::move(colour)] {
        TextStyle style = AppType::body();
        style.fontSize = size;
        style.fontWeight = weight;
        // Calling `colour` here, not when the function is made, lets a theme change reach existing
        // text.
        style.color = colour();
        return style;
    };
}

std::function<TextStyle()> reportSecondaryStyle(qreal size) {
    return reportTextStyle(size, 400, [] { return AppColors::textSubOn(); });
}

std::function<TextStyle()> reportStrongStyle(qreal size) {
    return reportTextStyle(size, 700, [] { return AppColors::textOn(); });
}

}  // namespace tarvo
