#include "core/widgets/icons/tinted_icon.h"

#include <QtGui/QIcon>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>

namespace tarvo {

void paintTintedIcon(QPainter& painter, const QIcon& icon, const QRectF& box, int size, quint32 argb) {
    if (icon.isNull() || size <= 0) return;
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    QImage image = icon.pixmap(QSize(size, size), ratio).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        QPainter tint(&image);
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(image.rect(), QColor::fromRgba(argb));
    }
    image.setDevicePixelRatio(ratio);
    const QSizeF shown = QSizeF(image.size()) / ratio;
    const QPointF topLeft(box.center().x() - shown.width() / 2, box.center().y() - shown.height() / 2);
    painter.drawImage(QRectF(topLeft, shown), image);
}

}  // namespace tarvo
