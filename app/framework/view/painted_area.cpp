/*
 * Runs the stored function on every paint event, with a fresh antialiased painter and the widget's
 * whole rectangle as its box.
 */
#include "framework/view/painted_area.h"

#include <QtGui/QPainter>

namespace tarvo {

PaintedArea::PaintedArea(Paint paint, QSize fixedSize, QWidget* parent) : QWidget(parent), paint_(std::move(paint)) {
    if (fixedSize.isValid()) setFixedSize(fixedSize);
}

void PaintedArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paint_(painter, QRectF(rect()));
}

}  // namespace tarvo
