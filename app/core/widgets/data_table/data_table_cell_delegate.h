#pragma once

#include "core/widgets/data_table/cell_text_layouts.h"

#include <QtWidgets/QStyledItemDelegate>

namespace tarvo {

// Draws each cell with a one-pixel divider under it, so rows read apart without a full grid. A
// checkable cell shows only a checkbox, centred in the cell past its start margin and filled with the
// accent when checked; a click anywhere in it toggles the check. Cells tell the style whether they are
// the first or last of their row, so a style sheet can give the outer ones the table's margin. A cell's
// text takes its own direction and keeps its column's side (see content_direction.h). A plain line of text
// is drawn from a layout kept across frames (see cell_text_layouts.h); `forgetTextLayouts` drops them when
// the language or the theme changes.
class DataTableCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit DataTableCellDelegate(QObject* parent = nullptr);

    void setColors(quint32 divider, quint32 checkFill, quint32 checkOutline, quint32 hoverTint);
    // The row under the pointer, tinted across its whole width; -1 for none.
    void setHoveredRow(int row) { hoveredRow_ = row; }
    int hoveredRow() const { return hoveredRow_; }
    // Space before the first column; a checkbox there is centred in the rest of its cell.
    void setHorizontalMargin(int margin) { margin_ = margin; }
    void forgetTextLayouts() { layouts_.clear(); }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    void paintItem(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;

    quint32 dividerColor_ = 0;
    quint32 checkFill_ = 0;
    quint32 checkOutline_ = 0;
    quint32 hoverTint_ = 0;
    int margin_ = 0;
    int hoveredRow_ = -1;
    mutable CellTextLayouts layouts_;
};

}  // namespace tarvo
