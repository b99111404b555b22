/*
 * Paints a rounded rectangle whose colours and radius come from a callback run at each paint, so a
 * changed look appears with the next repaint.
 */
#include "core/widgets/page_frame/filled_box.h"

#include <QtGui/QPainter>

namespace tarvo {

namespace {
constexpr qreal borderWidth = 1;
}  // namespace

FilledBox::FilledBox(std::function<Look()> look, QWidget* parent)
    : PaintedArea(
          [look = std::move(look)](QPainter& painter, const QRectF& area) {
              const Look shown = look();
              const bool outlined = qAlpha(shown.border) > 0;
              painter.setPen(outlined ? QPen(QColor::fromRgba(shown.border), borderWidth) : QPen(Qt::NoPen));
              painter.setBrush(QColor::fromRgba(shown.fill));
              // Half the pen's width keeps the stroke inside: across a 20-pixel area its centre
              // line runs from 0.5 to 19.5.
              const qreal half = outlined ? borderWidth / 2 : 0;
              painter.drawRoundedRect(area.adjusted(half, half, -half, -half), shown.radius, shown.radius);
          },
          {}, parent) {}

}  // namespace tarvo
