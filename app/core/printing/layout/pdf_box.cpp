/*
 * Wraps an optional child in padding, a border and a fill, and makes gaps from the same block
 * without a child. Measuring adds the padding to the child's size unless a fixed size overrides
 * it. Painting trims the box to the fixed size, draws the frame, then gives the child what lies
 * inside the padding.
 */
#include "core/printing/layout/pdf_box.h"

#include <QtGui/QColor>
#include <QtGui/QPainter>
#include <QtGui/QPen>

namespace tarvo::pdf {

namespace {

class BoxBlock final : public Block {
public:
    BoxBlock(BlockPtr child, BoxStyle style) : child_(std::move(child)), style_(std::move(style)) {}

    void paint(QPainter& painter, const QRectF& given, const LayoutContext& context) const override {
        // A fixed size holds even in a stretching parent: the box keeps to the start side and the top.
        QRectF box = given;
        if (style_.width && *style_.width < box.width()) {
            if (context.rtl())
                box.setLeft(box.right() - *style_.width);
            else
                box.setWidth(*style_.width);
        }
        if (style_.height && *style_.height < box.height()) box.setHeight(*style_.height);
        if (style_.fill || style_.borderWidth > 0) {
            painter.save();
            // The pen straddles its path, so the frame moves in by half the border: a border of 2
            // in a box 100 wide runs along 1 and 99 and stays inside the box.
            const qreal inset = style_.borderWidth / 2;
            const QRectF frame = box.adjusted(inset, inset, -inset, -inset);
            painter.setPen(style_.borderWidth > 0 ? QPen(QColor::fromRgba(style_.borderColor), style_.borderWidth)
                                                  : QPen(Qt::NoPen));
            painter.setBrush(style_.fill ? QBrush(QColor::fromRgba(*style_.fill)) : QBrush(Qt::NoBrush));
            if (style_.radius > 0)
                painter.drawRoundedRect(frame, style_.radius, style_.radius);
            else
                painter.drawRect(frame);
            painter.restore();
        }
        if (child_) child_->paint(painter, box.marginsRemoved(style_.padding), context);
    }

protected:
    QSizeF measureAt(qreal width, const LayoutContext& context) const override {
        // A fixed width of 100 with padding 10 on both sides offers the child 80, whatever the
        // parent offered. The border adds nothing to the size, so the padding must be wide enough
        // to keep the child clear of it.
        const qreal outer = style_.width.value_or(width);
        const qreal inner = std::max<qreal>(0, outer - style_.padding.left() - style_.padding.right());
        const QSizeF content = child_ ? child_->measure(inner, context) : QSizeF(0, 0);
        const qreal w = style_.width.value_or(content.width() + style_.padding.left() + style_.padding.right());
        const qreal h = style_.height.value_or(content.height() + style_.padding.top() + style_.padding.bottom());
        return {w, h};
    }

private:
    BlockPtr child_;
    BoxStyle style_;
};

}  // namespace

BlockPtr box(BlockPtr child, BoxStyle style) { return std::make_shared<BoxBlock>(std::move(child), std::move(style)); }

BlockPtr space(qreal width, qreal height) {
    return std::make_shared<BoxBlock>(nullptr, BoxStyle{.width = width, .height = height});
}

Flexed flexibleSpace(qreal flex) { return Flexed(space(0, 0), flex); }

}  // namespace tarvo::pdf
