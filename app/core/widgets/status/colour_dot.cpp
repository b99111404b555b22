/*
 * Makes a circle widget whose paint callback holds the colour by value, so a dot once made keeps
 * that colour through a theme switch.
 */
#include "core/widgets/status/colour_dot.h"

#include "framework/view/painted_area.h"
#include "framework/view/view.h"

#include <QtGui/QPainter>

namespace tarvo {

QWidget* colourDot(quint32 colour, int diameter, const QString& key) {
    auto* dot = new PaintedArea(
        [colour](QPainter& painter, const QRectF& box) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor::fromRgba(colour));
            painter.drawEllipse(box);
        },
        QSize(diameter, diameter));
    return withKey(dot, key);
}

}  // namespace tarvo
