/*
 * Keeps a one-entry measure cache for blocks and supplies the default flow of one unbreakable
 * piece.
 */
#include "core/printing/layout/pdf_block.h"

#include <QtGui/QPainter>

namespace tarvo::pdf {

Block::~Block() = default;

QSizeF Block::measure(qreal width, const LayoutContext& context) const {
    if (width != measuredWidth_ || context.direction != measuredDirection_) {
        measured_ = measureAt(width, context);
        measuredWidth_ = width;
        measuredDirection_ = context.direction;
    }
    return measured_;
}

std::vector<FlowPiece> Block::flowPieces(qreal width, const LayoutContext& context) const {
    const qreal height = measure(width, context).height();
    // The closure holds a bare this, so the block must outlive the piece; the context is copied.
    return {FlowPiece{height, [this, context](QPainter& painter, const QRectF& box) { paint(painter, box, context); },
                      false}};
}

}  // namespace tarvo::pdf
