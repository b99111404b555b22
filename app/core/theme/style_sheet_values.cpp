/*
 * Formats colours, fonts and lengths as style-sheet text.
 */
#include "core/theme/style_sheet_values.h"

#include <QtCore/QString>
#include <QtGui/QFont>
#include <algorithm>
#include <cmath>

namespace tarvo {

QString cssColor(quint32 argb, double opacity) {
    // The opacity multiplies the colour's own alpha: 255 at 0.5 gives 127.5, rounded to 128.
    const auto alpha = static_cast<quint32>(std::lround((argb >> 24) * std::clamp(opacity, 0.0, 1.0)));
    if (alpha == 0xFF) return u"#%1"_s.arg(argb & 0xFFFFFF, 6, 16, QChar(u'0')).toUpper();
    return u"rgba(%1, %2, %3, %4)"_s.arg((argb >> 16) & 0xFF).arg((argb >> 8) & 0xFF).arg(argb & 0xFF).arg(alpha);
}

// The font must be sized in points, because pointSizeF() is -1 for one sized in pixels.
QString cssFont(const QFont& font) {
    return u"font-family: \"%1\"; font-size: %2pt; font-weight: %3;"_s.arg(font.family())
        .arg(font.pointSizeF())
        .arg(font.weight());
}

QString cssPx(qreal pixels) { return QString::number(pixels) + u"px"_s; }

}  // namespace tarvo
