/*
 * Passes its own context, not the parent's, to the child when measuring, painting and flowing, so
 * size and drawing agree.
 */
#include "core/printing/layout/pdf_direction.h"

namespace tarvo::pdf {

namespace {

class DirectedBlock final : public Block {
public:
    DirectedBlock(Qt::LayoutDirection direction, BlockPtr child) : context_{direction}, child_(std::move(child)) {}

    void paint(QPainter& painter, const QRectF& box, const LayoutContext&) const override {
        child_->paint(painter, box, context_);
    }
    std::vector<FlowPiece> flowPieces(qreal width, const LayoutContext&) const override {
        // The child breaks itself, so one that yields several pieces can still continue over pages
        // inside this wrapper.
        return child_->flowPieces(width, context_);
    }

protected:
    QSizeF measureAt(qreal width, const LayoutContext&) const override { return child_->measure(width, context_); }

private:
    LayoutContext context_;
    BlockPtr child_;
};

}  // namespace

BlockPtr directed(Qt::LayoutDirection direction, BlockPtr child) {
    return std::make_shared<DirectedBlock>(direction, std::move(child));
}

}  // namespace tarvo::pdf
