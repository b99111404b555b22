#include "core/widgets/map/map_attribution_label.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <cmath>

namespace tarvo {

namespace {
constexpr quint32 textColour = 0xFF3C4043;
constexpr qreal textSize = 10;
constexpr int horizontalPadding = 6;
constexpr int verticalPadding = 2;
}  // namespace

MapAttributionLabel::MapAttributionLabel(QWidget* parent) : QAbstractButton(parent) {
    setCursor(Qt::PointingHandCursor);
    setLayoutDirection(Qt::LeftToRight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QFont MapAttributionLabel::labelFont() const {
    QFont f = font();
    f.setPixelSize(int(textSize));
    return f;
}

QSize MapAttributionLabel::sizeHint() const {
    const QFontMetricsF metrics(labelFont());
    return {int(std::ceil(metrics.horizontalAdvance(text()))) + 2 * horizontalPadding,
            int(std::ceil(metrics.height())) + 2 * verticalPadding};
}

void MapAttributionLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(255, 255, 255, 191));
    painter.setFont(labelFont());
    painter.setPen(QColor::fromRgba(textColour));
    painter.drawText(rect(), int(Qt::AlignCenter), text());
}

}  // namespace tarvo
