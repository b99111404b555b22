/*
 * Paints the divider as a plain fill, looking the colour up inside the paint function so that a
 * repaint picks up the theme then in force.
 */
#include "core/widgets/page_frame/theme_divider.h"

#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"

#include <QtGui/QPainter>

namespace tarvo {

namespace {
constexpr int thickness = 1;

void paintLine(QPainter& painter, const QRectF& line) {
    painter.fillRect(line, QColor::fromRgba(themeInForce().divider));
}
}  // namespace

ThemeDivider::ThemeDivider(Qt::Orientation orientation, int length, QWidget* parent)
    : PaintedArea(paintLine, {}, parent) {
    if (orientation == Qt::Horizontal) {
        setFixedHeight(thickness);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    } else {
        // Only a vertical line uses the length; a horizontal one ignores it.
        setFixedSize(thickness, length);
    }
}

}  // namespace tarvo
