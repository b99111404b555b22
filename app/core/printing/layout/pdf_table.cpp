/*
 * Lays out text in rows whose columns share the width by flex. The constructor turns the strings
 * into cell blocks once; each measure or paint then works out column widths from the width it is
 * given and row heights from the tallest cell. Painting the whole table goes through the same row
 * pieces that a page flow takes, so a row looks alike either way.
 */
#include "core/printing/layout/pdf_table.h"

#include <QtGui/QColor>
#include <QtGui/QPainter>
#include <QtGui/QPen>

namespace tarvo::pdf {

namespace {

class TableBlock final : public Block {
public:
    TableBlock(std::vector<qreal> flexWidths, QStringList heading, std::vector<QStringList> rows, TableStyle style)
        : flexWidths_(std::move(flexWidths)), style_(std::move(style)) {
        // Reads style_ because the parameter has been moved from by now. cellsOf also needs
        // flexWidths_ to be set, as it takes the column count from it.
        heading_ = cellsOf(heading, style_.header);
        for (const QStringList& row : rows) rows_.push_back(cellsOf(row, style_.body));
    }

    void paint(QPainter& painter, const QRectF& box, const LayoutContext& context) const override {
        qreal y = box.top();
        for (const FlowPiece& piece : flowPieces(box.width(), context)) {
            piece.paint(painter, QRectF(box.left(), y, box.width(), piece.height));
            y += piece.height;
        }
    }

    // The pieces point back into this block and its cells, so the block must outlive them.
    std::vector<FlowPiece> flowPieces(qreal width, const LayoutContext& context) const override {
        std::vector<FlowPiece> pieces;
        pieces.reserve(rows_.size() + 1);
        pieces.push_back(piece(heading_, style_.headerFill, width, context, true));
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            // i counts body rows from 0 and leaves the heading out, so rows 1 and 3 are shaded,
            // the second and fourth.
            const bool shaded = style_.zebraFill && i % 2 == 1;
            pieces.push_back(piece(rows_[i], shaded ? style_.zebraFill : std::nullopt, width, context, false));
        }
        return pieces;
    }

protected:
    // Adds up the same rowHeight that piece() uses; if the two differed, the rows would no longer
    // fill the measured box exactly.
    QSizeF measureAt(qreal width, const LayoutContext& context) const override {
        const std::vector<qreal> widths = columnWidths(width);
        qreal height = rowHeight(heading_, widths, context);
        for (const auto& row : rows_) height += rowHeight(row, widths, context);
        return {width, height};
    }

private:
    // Gives each row exactly one cell per column: missing texts become empty cells and texts
    // beyond the last column are dropped. Indexing widths by cell number relies on this.
    std::vector<BlockPtr> cellsOf(const QStringList& texts, const TextStyle& style) const {
        std::vector<BlockPtr> cells;
        for (std::size_t c = 0; c < flexWidths_.size(); ++c)
            cells.push_back(text(qsizetype(c) < texts.size() ? texts[qsizetype(c)] : QString(), style));
        return cells;
    }

    // Flexes 1, 2, 1 at width 400 give 100, 200 and 100. When the flexes add up to nothing, each
    // column gets width 0 instead of a division by zero.
    std::vector<qreal> columnWidths(qreal width) const {
        qreal total = 0;
        for (qreal flex : flexWidths_) total += flex;
        std::vector<qreal> widths;
        for (qreal flex : flexWidths_) widths.push_back(total > 0 ? width * flex / total : 0);
        return widths;
    }

    // Each cell is measured in its column less the side padding, never below 0. In a column of 100
    // with padding 5 the text wraps at 90; if it comes out 24 high and is the tallest, the row is
    // 34.
    qreal rowHeight(const std::vector<BlockPtr>& cells, const std::vector<qreal>& widths,
                    const LayoutContext& context) const {
        qreal height = 0;
        const qreal sides = style_.cellPadding.left() + style_.cellPadding.right();
        for (std::size_t c = 0; c < cells.size(); ++c)
            height = std::max(height, cells[c]->measure(std::max<qreal>(0, widths[c] - sides), context).height());
        return height + style_.cellPadding.top() + style_.cellPadding.bottom();
    }

    FlowPiece piece(const std::vector<BlockPtr>& cells, std::optional<quint32> fill, qreal width,
                    const LayoutContext& context, bool repeats) const {
        const std::vector<qreal> widths = columnWidths(width);
        const qreal height = rowHeight(cells, widths, context);
        // The row is painted after piece() has returned, so widths, fill and context are copied.
        // cells may stay a reference because it is bound to heading_ or an element of rows_, which
        // do not change after construction.
        auto paintRow = [this, &cells, widths, fill, context](QPainter& painter, const QRectF& box) {
            painter.save();
            qreal offset = 0;
            for (std::size_t c = 0; c < cells.size(); ++c) {
                // Right to left, the first column ends at the right edge: in a box from 0 to 400,
                // widths 100, 200, 100 start at 300, 100 and 0.
                const qreal x = context.rtl() ? box.right() - offset - widths[c] : box.left() + offset;
                const QRectF cell(x, box.top(), widths[c], box.height());
                // A width of 0 has to become NoPen, since Qt draws a pen of width 0 as a hairline.
                painter.setPen(style_.lineWidth > 0 ? QPen(QColor::fromRgba(style_.lineColor), style_.lineWidth)
                                                    : QPen(Qt::NoPen));
                painter.setBrush(fill ? QBrush(QColor::fromRgba(*fill)) : QBrush(Qt::NoBrush));
                painter.drawRect(cell);
                cells[c]->paint(painter, cell.marginsRemoved(style_.cellPadding), context);
                offset += widths[c];
            }
            painter.restore();
        };
        return FlowPiece{height, paintRow, repeats};
    }

    std::vector<qreal> flexWidths_;
    TableStyle style_;
    std::vector<BlockPtr> heading_;
    std::vector<std::vector<BlockPtr>> rows_;
};

}  // namespace

BlockPtr table(std::vector<qreal> flexWidths, QStringList heading, std::vector<QStringList> rows, TableStyle style) {
    return std::make_shared<TableBlock>(std::move(flexWidths), std::move(heading), std::move(rows), std::move(style));
}

}  // namespace tarvo::pdf
