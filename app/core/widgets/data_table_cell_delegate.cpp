/*
 * Paints table cells and turns clicks on checkable ones into writes of the check state. Both
 * painting and event handling use the index's flags to tell the two kinds of cell apart, and both
 * read the state from the model, so no check state is kept here.
 */
#include "core/widgets/data_table_cell_delegate.h"

#include <QtCore/QEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

namespace tarvo {

namespace {

constexpr int checkboxSize = 16;

bool isCheckable(const QModelIndex& index) { return index.flags() & Qt::ItemIsUserCheckable; }

}  // namespace

DataTableCellDelegate::DataTableCellDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

void DataTableCellDelegate::setColors(quint32 divider, quint32 checkFill, quint32 checkOutline) {
    dividerColor_ = divider;
    checkFill_ = checkFill;
    checkOutline_ = checkOutline;
}

void DataTableCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QRect cell = option.rect;
    if (isCheckable(index)) {
        const QVariant background = index.data(Qt::BackgroundRole);
        // The base paint is skipped for checkable cells, so the model's background, such as a row
        // tint, has to be filled here.
        if (background.isValid()) painter->fillRect(cell, background.value<QColor>());
        const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        QRectF box(0, 0, checkboxSize, checkboxSize);
        box.moveCenter(QRectF(cell).center());
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(QColor::fromRgba(checked ? checkFill_ : checkOutline_), 1.5));
        painter->setBrush(checked ? QBrush(QColor::fromRgba(checkFill_)) : QBrush(Qt::NoBrush));
        // The inset is half the 1.5-pixel pen, which keeps the whole stroke within the 16-pixel
        // box.
        painter->drawRoundedRect(box.adjusted(0.75, 0.75, -0.75, -0.75), 4, 4);
        painter->restore();
    } else {
        QStyledItemDelegate::paint(painter, option, index);
    }
    // Drawn last, over the cell's content: bottom() is the last pixel row inside the cell.
    painter->fillRect(QRect(cell.left(), cell.bottom(), cell.width(), 1), QColor::fromRgba(dividerColor_));
}

bool DataTableCellDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) {
    if (!isCheckable(index)) return QStyledItemDelegate::editorEvent(event, model, option, index);
    if (event->type() != QEvent::MouseButtonRelease) return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // A release outside the cell does not toggle it.
    if (mouse->button() != Qt::LeftButton || !option.rect.contains(mouse->position().toPoint())) return false;
    const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    // A partly checked cell becomes checked. The model's answer is passed on, so a refused write
    // counts as an unhandled event.
    return model->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

}  // namespace tarvo
