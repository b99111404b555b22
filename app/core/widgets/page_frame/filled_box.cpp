#include "core/widgets/page_frame/filled_box.h"

#include <QtGui/QPainter>

namespace tarvo {

FilledBox::FilledBox(std::function<Look()> look, QWidget* parent) : QWidget(parent), look_(std::move(look)) {}

void FilledBox::paintEvent(QPaintEvent*) {
    const Look look = look_();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(look.border >> 24 ? QPen(QColor::fromRgba(look.border), 1) : QPen(Qt::NoPen));
    painter.setBrush(QColor::fromRgba(look.fill));
    const QRectF box = look.border >> 24 ? QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5) : QRectF(rect());
    painter.drawRoundedRect(box, look.radius, look.radius);
}

}  // namespace tarvo
