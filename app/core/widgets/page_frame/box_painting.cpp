#include "core/widgets/page_frame/box_painting.h"

#include "core/theme/app_card_chrome.h"

#include <QtGui/QPainter>
#include <algorithm>

namespace tarvo {

void paintBoxDecoration(QPainter& painter, const QRectF& rect, const BoxDecoration& decoration) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // A soft shadow as a few widening translucent layers; exact blur is not worth a pixel pass per card.
    for (const BoxShadow& shadow : decoration.shadows) {
        constexpr int layers = 4;
        QColor colour = QColor::fromRgba(shadow.color);
        colour.setAlphaF(colour.alphaF() / layers);
        for (int i = 1; i <= layers; ++i) {
            const qreal grow = shadow.spreadRadius + shadow.blurRadius * i / (layers * 4.0);
            painter.setBrush(colour);
            painter.drawRoundedRect(rect.translated(0, std::min<qreal>(shadow.offset.y(), 2)).adjusted(-grow / 2, 0, grow / 2, grow / 4),
                                    decoration.radius + grow / 2, decoration.radius + grow / 2);
        }
    }
    const qreal half = decoration.borderWidth / 2;
    const QRectF inner = rect.adjusted(half, half, -half, -half);
    painter.setBrush(QColor::fromRgba(decoration.color));
    if (decoration.borderWidth > 0)
        painter.setPen(QPen(QColor::fromRgba(decoration.borderColor), decoration.borderWidth));
    painter.drawRoundedRect(inner, std::max<qreal>(0, decoration.radius - half), std::max<qreal>(0, decoration.radius - half));
    painter.restore();
}

}  // namespace tarvo
