#pragma once

#include <QtCore/QRectF>
#include <QtCore/QSizeF>
#include <Qt>
#include <functional>
#include <memory>
#include <vector>

class QPainter;

namespace tarvo::pdf {

// What a block is laid out under: the reading direction mirrors rows, wraps and the start side of text.
struct LayoutContext {
    Qt::LayoutDirection direction = Qt::LeftToRight;

    bool rtl() const { return direction == Qt::RightToLeft; }
};

class Block;
using BlockPtr = std::shared_ptr<const Block>;

// One piece of a block as a flowing page sequence places it: its height at the flow's width and how to
// paint it. A repeating piece (a table's heading) is painted again at the top of every further page the
// block continues on.
struct FlowPiece {
    qreal height = 0;
    std::function<void(QPainter&, const QRectF&)> paint;
    bool repeatsOnEveryPage = false;
};

// A rectangle of printed content that knows its size for an offered width and paints itself into a box.
// Units are PDF points. Blocks are immutable once built and may be painted many times (a document is
// saved again for every preview); the last measure is remembered, so a parent measuring a child before
// painting it costs one layout.
class Block {
public:
    virtual ~Block();

    // The size taken when offered `width` (at most that wide, except for fixed-size blocks).
    QSizeF measure(qreal width, const LayoutContext& context) const;
    // Paints into `box`, which its parent sized from measure (a flexible child may get more or less).
    virtual void paint(QPainter& painter, const QRectF& box, const LayoutContext& context) const = 0;
    // How a flowing page sequence may break it: by default one piece, the whole block.
    virtual std::vector<FlowPiece> flowPieces(qreal width, const LayoutContext& context) const;

protected:
    virtual QSizeF measureAt(qreal width, const LayoutContext& context) const = 0;

private:
    mutable qreal measuredWidth_ = -1;
    mutable Qt::LayoutDirection measuredDirection_ = Qt::LeftToRight;
    mutable QSizeF measured_;
};

// Children of a row or column: `flex` above 0 shares the room left by the others in proportion.
struct Flexed {
    BlockPtr block;
    qreal flex = 0;

    Flexed(BlockPtr child) : block(std::move(child)) {}  // NOLINT: a plain block is a child without flex
    Flexed(BlockPtr child, qreal share) : block(std::move(child)), flex(share) {}
};

}  // namespace tarvo::pdf
