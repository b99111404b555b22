#pragma once

#include <QtWidgets/QStyledItemDelegate>

namespace tarvo {

// Draws each cell with a one-pixel divider under it, so rows read apart without a full grid. A
// checkable cell shows only a centred checkbox, filled with the accent when checked, and a click
// anywhere in it toggles the check.
class DataTableCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit DataTableCellDelegate(QObject* parent = nullptr);

    void setColors(quint32 divider, quint32 checkFill, quint32 checkOutline);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    quint32 dividerColor_ = 0;
    quint32 checkFill_ = 0;
    quint32 checkOutline_ = 0;
};

}  // namespace tarvo
