/*
 * Paints child blocks at fixed offsets inside one area of a set size. The size reported to the
 * parent is the one given at construction, whatever the children measure. A child's missing width
 * or height is filled in from its own measurement at each paint.
 */
#include "core/printing/layout/pdf_stack.h"

#include <QtGui/QPainter>

namespace tarvo::pdf {

namespace {

// Width offered to a child that has none of its own, so large that an ordinary text stays on one
// line and reports its natural width.
constexpr qreal stackUnbounded = 1e6;

class StackBlock final : public Block {
public:
    StackBlock(QSizeF size, std::vector<Positioned> children) : size_(size), children_(std::move(children)) {}

    void paint(QPainter& painter, const QRectF& box, const LayoutContext& context) const override {
        painter.save();
        painter.setClipRect(QRectF(box.topLeft(), size_), Qt::IntersectClip);
        for (const Positioned& child : children_) {
            // With a width of 100 and no height, the child is measured at 100 and its box takes
            // the height that gives.
            const QSizeF natural = child.block->measure(child.width.value_or(stackUnbounded), context);
            const QSizeF size(child.width.value_or(natural.width()), child.height.value_or(natural.height()));
            child.block->paint(painter, QRectF(box.topLeft() + child.at, size), context);
        }
        painter.restore();
    }

protected:
    QSizeF measureAt(qreal, const LayoutContext&) const override { return size_; }

private:
    QSizeF size_;
    std::vector<Positioned> children_;
};

}  // namespace

BlockPtr stack(QSizeF size, std::vector<Positioned> children) {
    return std::make_shared<StackBlock>(size, std::move(children));
}

}  // namespace tarvo::pdf
