#include "core/widgets/status/colour_dot.h"

#include <QtGui/QPainter>

namespace tarvo {

ColourDot::ColourDot(quint32 colour, int diameter, const QString& key, QWidget* parent)
    : QWidget(parent), colour_(colour) {
    setObjectName(key);
    setFixedSize(diameter, diameter);
}

void ColourDot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(colour_));
    painter.drawEllipse(QRectF(rect()));
}

}  // namespace tarvo
