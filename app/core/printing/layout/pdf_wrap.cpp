/*
 * Sets children side by side and opens a new run below when the next one would pass the width.
 * place() does this in coordinates counted from the start side; measuring takes the extent of its
 * rectangles and painting mirrors them when the page reads right to left.
 */
#include "core/printing/layout/pdf_wrap.h"

#include <QtGui/QPainter>

namespace tarvo::pdf {

namespace {

class WrapBlock final : public Block {
public:
    WrapBlock(std::vector<BlockPtr> children, qreal spacing, qreal runSpacing)
        : children_(std::move(children)), spacing_(spacing), runSpacing_(runSpacing) {}

    void paint(QPainter& painter, const QRectF& box, const LayoutContext& context) const override {
        for (const Placed& placed : place(box.width(), context)) {
            // In a box from 0 to 200, a child placed at 0 to 60 is painted from 140 when reading
            // right to left.
            const qreal x = context.rtl() ? box.right() - placed.rect.right() : box.left() + placed.rect.left();
            placed.block->paint(painter, QRectF(QPointF(x, box.top() + placed.rect.top()), placed.rect.size()),
                                context);
        }
    }

protected:
    // Reports the extent the children really take, not the width offered. The spacing after a
    // run's last child is not counted, and no children give a size of zero.
    QSizeF measureAt(qreal width, const LayoutContext& context) const override {
        qreal right = 0;
        qreal bottom = 0;
        for (const Placed& placed : place(width, context)) {
            right = std::max(right, placed.rect.right());
            bottom = std::max(bottom, placed.rect.bottom());
        }
        return {right, bottom};
    }

private:
    struct Placed {
        // Not owned: children_ keeps the block alive.
        const Block* block;
        QRectF rect;  // measured from the start side
    };

    std::vector<Placed> place(qreal width, const LayoutContext& context) const {
        std::vector<Placed> placed;
        qreal x = 0;
        qreal y = 0;
        qreal runHeight = 0;
        for (const BlockPtr& child : children_) {
            const QSizeF size = child->measure(width, context);
            // x > 0 lets a child wider than the whole width stay on the run it begins instead of
            // leaving an empty one above. The 0.01 absorbs rounding. At width 100 with spacing 10,
            // two children of 45 end at 100 and share a run; two of 50 would end at 110, so the
            // second wraps.
            if (x > 0 && x + size.width() > width + 0.01) {
                x = 0;
                y += runHeight + runSpacing_;
                runHeight = 0;
            }
            placed.push_back({child.get(), QRectF(QPointF(x, y), size)});
            x += size.width() + spacing_;
            runHeight = std::max(runHeight, size.height());
        }
        return placed;
    }

    std::vector<BlockPtr> children_;
    qreal spacing_;
    qreal runSpacing_;
};

}  // namespace

BlockPtr wrap(std::vector<BlockPtr> children, qreal spacing, qreal runSpacing) {
    return std::make_shared<WrapBlock>(std::move(children), spacing, runSpacing);
}

}  // namespace tarvo::pdf
