/*
 * Draws a straight line through the middle of a band, solid or dashed. The band sets only the
 * space taken; the thickness belongs to the pen and does not affect the measure.
 */
#include "core/printing/layout/pdf_lines.h"

#include <QtGui/QColor>
#include <QtGui/QPainter>
#include <QtGui/QPen>

namespace tarvo::pdf {

namespace {

class LineBlock final : public Block {
public:
    LineBlock(Qt::Orientation orientation, qreal band, LineStyle style)
        : orientation_(orientation), band_(band), style_(style) {}

    void paint(QPainter& painter, const QRectF& box, const LayoutContext&) const override {
        painter.save();
        QPen pen(QColor::fromRgba(style_.color), style_.thickness);
        // Flat caps keep the ends inside the box and leave the gaps between dashes at full length.
        pen.setCapStyle(Qt::FlatCap);
        // Dash patterns are counted in pen widths, so a dash of 6 at thickness 2 becomes 3.
        if (style_.dash > 0 && style_.thickness > 0)
            pen.setDashPattern({style_.dash / style_.thickness, style_.dash / style_.thickness});
        painter.setPen(pen);
        const QPointF centre = box.center();
        if (orientation_ == Qt::Horizontal)
            painter.drawLine(QPointF(box.left(), centre.y()), QPointF(box.right(), centre.y()));
        else
            painter.drawLine(QPointF(centre.x(), box.top()), QPointF(centre.x(), box.bottom()));
        painter.restore();
    }

protected:
    QSizeF measureAt(qreal width, const LayoutContext&) const override {
        // A vertical line asks for no height, so its parent must stretch it, as a row does by
        // default.
        return orientation_ == Qt::Horizontal ? QSizeF(width, band_) : QSizeF(band_, 0);
    }

private:
    Qt::Orientation orientation_;
    qreal band_;
    LineStyle style_;
};

}  // namespace

BlockPtr horizontalLine(qreal band, LineStyle style) {
    return std::make_shared<LineBlock>(Qt::Horizontal, band, style);
}

BlockPtr verticalLine(qreal band, LineStyle style) { return std::make_shared<LineBlock>(Qt::Vertical, band, style); }

}  // namespace tarvo::pdf
