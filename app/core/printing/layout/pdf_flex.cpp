/*
 * Lays out children side by side or one under another. Both blocks first settle each child's size
 * along the main axis, then flexOffsets turns the sizes into positions, and the cross alignment
 * places each child on the other axis. Offsets count from the start side; the row mirrors them for
 * right-to-left, while the column mirrors its cross axis instead. Sizes are worked out again in
 * paint, because the box given may differ from the one measured.
 */
#include "core/printing/layout/pdf_flex.h"

#include <QtGui/QPainter>
#include <algorithm>

namespace tarvo::pdf {

namespace {

// Offsets of `count` items of the given sizes along `room`, the spare room spread by the alignment.
std::vector<qreal> flexOffsets(const std::vector<qreal>& sizes, qreal gap, qreal room, MainAlign align) {
    qreal used = 0;
    for (qreal size : sizes) used += size;
    const std::size_t count = sizes.size();
    if (count > 1) used += gap * qreal(count - 1);
    // Items that overflow the room leave no spare, so they keep their gaps and run past the end
    // instead of overlapping.
    const qreal spare = std::max<qreal>(0, room - used);
    qreal position = 0;
    qreal between = gap;
    switch (align) {
    case MainAlign::start:
        break;
    case MainAlign::center:
        position = spare / 2;
        break;
    case MainAlign::end:
        position = spare;
        break;
    case MainAlign::spaceBetween:
        // A lone item has no neighbour to be spread from and stays at the start; the check also
        // avoids dividing by zero.
        if (count > 1)
            between += spare / qreal(count - 1);
        else
            position = 0;
        break;
    case MainAlign::spaceEvenly:
        // Spare room is split into one more share than there are items. Two items of 20 in a room
        // of 100 without a gap leave 60, so each share is 20 and the offsets are 20 and 60.
        position = spare / qreal(count + 1);
        between += spare / qreal(count + 1);
        break;
    }
    std::vector<qreal> offsets;
    offsets.reserve(count);
    for (qreal size : sizes) {
        offsets.push_back(position);
        position += size + between;
    }
    return offsets;
}

// Start and stretch both give 0. A centred child larger than the room gets a negative offset and
// sticks out equally on both sides: 70 in 50 starts at -10.
qreal crossOffset(CrossAlign align, qreal room, qreal size) {
    if (align == CrossAlign::center) return (room - size) / 2;
    if (align == CrossAlign::end) return room - size;
    return 0;
}

qreal flexTotal(const std::vector<Flexed>& children) {
    qreal total = 0;
    for (const Flexed& child : children) total += child.flex;
    return total;
}

// Measuring and painting both take their widths from childWidths, so the same width offered gives
// the same split.
class RowBlock final : public Block {
public:
    RowBlock(std::vector<Flexed> children, FlexOptions options) : children_(std::move(children)), options_(options) {}

    void paint(QPainter& painter, const QRectF& box, const LayoutContext& context) const override {
        const std::vector<qreal> widths = childWidths(box.width(), context);
        const std::vector<qreal> offsets = flexOffsets(widths, options_.gap, box.width(), options_.main);
        for (std::size_t i = 0; i < children_.size(); ++i) {
            const QSizeF size = children_[i].block->measure(widths[i], context);
            const qreal height = options_.cross == CrossAlign::stretch ? box.height() : size.height();
            // In right-to-left the offset counts back from the right edge: in a box from 0 to 100,
            // a child 30 wide at offset 20 starts at 50.
            const qreal x = context.rtl() ? box.right() - offsets[i] - widths[i] : box.left() + offsets[i];
            const qreal y = box.top() + crossOffset(options_.cross, box.height(), height);
            children_[i].block->paint(painter, QRectF(x, y, widths[i], height), context);
        }
    }

protected:
    QSizeF measureAt(qreal width, const LayoutContext& context) const override {
        const std::vector<qreal> widths = childWidths(width, context);
        qreal height = 0;
        qreal used = 0;
        for (std::size_t i = 0; i < children_.size(); ++i) {
            height = std::max(height, children_[i].block->measure(widths[i], context).height());
            used += widths[i];
        }
        if (children_.size() > 1) used += options_.gap * qreal(children_.size() - 1);
        // Without flex and with start alignment the row is only as wide as its content. The other
        // alignments need spare room to spread, so they claim the full width.
        const bool fills = flexTotal(children_) > 0 || options_.main != MainAlign::start;
        return {fills ? width : std::min(used, width), height};
    }

private:
    // Fixed children take their natural width (from what the earlier ones left); flexible ones share the rest.
    std::vector<qreal> childWidths(qreal width, const LayoutContext& context) const {
        std::vector<qreal> widths(children_.size(), 0);
        // The maximum with 1 keeps the unsigned subtraction from wrapping round when the row has
        // no children.
        qreal left = width - options_.gap * qreal(std::max<std::size_t>(children_.size(), 1) - 1);
        for (std::size_t i = 0; i < children_.size(); ++i) {
            if (children_[i].flex > 0) continue;
            // A child wider than what is left is cut down to it, so earlier fixed children win
            // over later ones.
            widths[i] = std::min(children_[i].block->measure(std::max<qreal>(left, 0), context).width(),
                                 std::max<qreal>(left, 0));
            left -= widths[i];
        }
        const qreal flex = flexTotal(children_);
        // Runs after the fixed children, since only then is the rest known. With 200 offered, two
        // gaps of 10 and a fixed child of 60, 120 is left, and flexes 1 and 3 get 30 and 90.
        for (std::size_t i = 0; i < children_.size(); ++i)
            if (children_[i].flex > 0) widths[i] = std::max<qreal>(left, 0) * children_[i].flex / flex;
        return widths;
    }

    std::vector<Flexed> children_;
    FlexOptions options_;
};

// Heights are settled only in paint, because the box's height is not known when measuring.
class ColumnBlock final : public Block {
public:
    ColumnBlock(std::vector<Flexed> children, FlexOptions options)
        : children_(std::move(children)), options_(options) {}

    void paint(QPainter& painter, const QRectF& box, const LayoutContext& context) const override {
        std::vector<qreal> heights;
        std::vector<qreal> widths;
        qreal fixed = 0;
        for (const Flexed& child : children_) {
            const QSizeF size = child.block->measure(box.width(), context);
            widths.push_back(options_.cross == CrossAlign::stretch ? box.width() : size.width());
            // A flexible child's own height is dropped here; its share of the spare height
            // replaces it below.
            heights.push_back(child.flex > 0 ? 0 : size.height());
            fixed += heights.back();
        }
        const qreal flex = flexTotal(children_);
        if (flex > 0) {
            const qreal gaps = options_.gap * qreal(std::max<std::size_t>(children_.size(), 1) - 1);
            // In a box of 300 with two gaps of 10 and fixed heights of 100 and 50, the flexible
            // children share 130. If the fixed ones already fill the box, they get 0.
            const qreal spare = std::max<qreal>(0, box.height() - fixed - gaps);
            for (std::size_t i = 0; i < children_.size(); ++i)
                if (children_[i].flex > 0) heights[i] = spare * children_[i].flex / flex;
        }
        const std::vector<qreal> offsets = flexOffsets(heights, options_.gap, box.height(), options_.main);
        for (std::size_t i = 0; i < children_.size(); ++i) {
            qreal x = crossOffset(options_.cross, box.width(), widths[i]);
            // Start and end trade sides in right-to-left; centre and stretch look the same either
            // way.
            if (context.rtl() && options_.cross == CrossAlign::start)
                x = box.width() - widths[i];
            else if (context.rtl() && options_.cross == CrossAlign::end)
                x = 0;
            children_[i].block->paint(painter, QRectF(box.left() + x, box.top() + offsets[i], widths[i], heights[i]),
                                      context);
        }
    }

protected:
    QSizeF measureAt(qreal width, const LayoutContext& context) const override {
        qreal height = 0;
        qreal widest = 0;
        for (const Flexed& child : children_) {
            const QSizeF size = child.block->measure(width, context);
            // Counts flexible children at their natural height too, so the column asks for enough
            // room for its whole content.
            height += size.height();
            widest = std::max(widest, size.width());
        }
        if (children_.size() > 1) height += options_.gap * qreal(children_.size() - 1);
        return {options_.cross == CrossAlign::stretch ? width : widest, height};
    }

private:
    std::vector<Flexed> children_;
    FlexOptions options_;
};

}  // namespace

BlockPtr row(std::vector<Flexed> children, FlexOptions options) {
    return std::make_shared<RowBlock>(std::move(children), options);
}

BlockPtr column(std::vector<Flexed> children, FlexOptions options) {
    return std::make_shared<ColumnBlock>(std::move(children), options);
}

}  // namespace tarvo::pdf
