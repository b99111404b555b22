#include "core/widgets/page_frame/theme_divider.h"

#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"

#include <QtGui/QPainter>

namespace tarvo {

ThemeDivider::ThemeDivider(Qt::Orientation orientation, int length, QWidget* parent) : QWidget(parent) {
    if (orientation == Qt::Horizontal) {
        setFixedHeight(1);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    } else {
        setFixedSize(1, length);
    }
}

void ThemeDivider::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), QColor::fromRgba(themeInForce().divider));
}

}  // namespace tarvo
