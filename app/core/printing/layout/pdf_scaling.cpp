/*
 * Scales a child through the painter's transform, so the child lays itself out at its full size
 * and knows nothing of the scaling. One block fits a fixed design size into the box; the other
 * shrinks only when the child's natural height exceeds the box.
 */
#include "core/printing/layout/pdf_scaling.h"

#include <QtGui/QPainter>
#include <algorithm>

namespace tarvo::pdf {

namespace {

class FittedBlock final : public Block {
public:
    FittedBlock(BlockPtr child, QSizeF design) : child_(std::move(child)), design_(design) {}

    void paint(QPainter& painter, const QRectF& box, const LayoutContext& context) const override {
        if (design_.isEmpty() || box.isEmpty()) return;
        // The smaller ratio keeps the proportions: a design of 200 by 100 in a box of 100 by 80 is
        // scaled by 0.5 and centred with 15 above and below.
        const qreal scale = std::min(box.width() / design_.width(), box.height() / design_.height());
        const QSizeF scaled = design_ * scale;
        painter.save();
        painter.translate(box.left() + (box.width() - scaled.width()) / 2,
                          box.top() + (box.height() - scaled.height()) / 2);
        painter.scale(scale, scale);
        child_->paint(painter, QRectF(QPointF(0, 0), design_), context);
        painter.restore();
    }

protected:
    QSizeF measureAt(qreal width, const LayoutContext&) const override {
        if (design_.isEmpty()) return {0, 0};
        // Measuring never asks for more than the design size, though paint enlarges the child if
        // the box is larger.
        const qreal scale = std::min<qreal>(1, width / design_.width());
        return design_ * scale;
    }

private:
    BlockPtr child_;
    QSizeF design_;
};

class ShrinkToFitBlock final : public Block {
public:
    explicit ShrinkToFitBlock(BlockPtr child) : child_(std::move(child)) {}

    void paint(QPainter& painter, const QRectF& box, const LayoutContext& context) const override {
        const QSizeF natural = child_->measure(box.width(), context);
        if (natural.height() <= box.height() + 0.01 || natural.height() <= 0) {
            child_->paint(painter, QRectF(box.topLeft(), QSizeF(box.width(), std::max(natural.height(), box.height()))),
                          context);
            return;
        }
        // A child 200 high in a box 200 wide and 100 high is halved. It is then 100 wide, so it
        // moves right by 50 to stay centred.
        const qreal scale = box.height() / natural.height();
        painter.save();
        painter.translate(box.left() + box.width() * (1 - scale) / 2, box.top());
        painter.scale(scale, scale);
        child_->paint(painter, QRectF(QPointF(0, 0), QSizeF(box.width(), natural.height())), context);
        painter.restore();
    }

protected:
    QSizeF measureAt(qreal width, const LayoutContext& context) const override {
        // Reports the unshrunk height; shrinking happens only when the parent gives less.
        return {width, child_->measure(width, context).height()};
    }

private:
    BlockPtr child_;
};

}  // namespace

BlockPtr fitted(BlockPtr child, QSizeF design) { return std::make_shared<FittedBlock>(std::move(child), design); }

BlockPtr shrinkToFit(BlockPtr child) { return std::make_shared<ShrinkToFitBlock>(std::move(child)); }

}  // namespace tarvo::pdf
