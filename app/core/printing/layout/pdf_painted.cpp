/*
 * Lets a function draw a block of fixed size, and builds images on top of that.
 */
#include "core/printing/layout/pdf_painted.h"

#include <QtGui/QPainter>

namespace tarvo::pdf {

namespace {

class PaintedBlock final : public Block {
public:
    PaintedBlock(QSizeF size, std::function<void(QPainter&, const QRectF&)> paint)
        : size_(size), paint_(std::move(paint)) {}

    void paint(QPainter& painter, const QRectF& box, const LayoutContext&) const override {
        painter.save();
        // Uses the block's own size from the top left corner, so a stretching parent does not
        // enlarge the drawing.
        paint_(painter, QRectF(box.topLeft(), size_));
        painter.restore();
    }

protected:
    QSizeF measureAt(qreal, const LayoutContext&) const override { return size_; }

private:
    QSizeF size_;
    std::function<void(QPainter&, const QRectF&)> paint_;
};

}  // namespace

BlockPtr painted(QSizeF size, std::function<void(QPainter&, const QRectF&)> paint) {
    return std::make_shared<PaintedBlock>(size, std::move(paint));
}

BlockPtr image(QImage picture, QSizeF size) {
    return painted(size, [picture = std::move(picture)](QPainter& painter, const QRectF& box) {
        if (picture.isNull()) return;
        // A picture of 200 by 100 in a box of 50 by 50 becomes 50 by 25, with 12.5 free above and
        // below.
        const QSizeF fittedSize = QSizeF(picture.size()).scaled(box.size(), Qt::KeepAspectRatio);
        const QRectF target(box.center() - QPointF(fittedSize.width() / 2, fittedSize.height() / 2), fittedSize);
        // Needs no reset, as PaintedBlock restores the painter afterwards.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, picture);
    });
}

}  // namespace tarvo::pdf
