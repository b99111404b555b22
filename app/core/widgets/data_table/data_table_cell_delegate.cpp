#include "core/widgets/data_table/data_table_cell_delegate.h"

#include "framework/view/content_direction.h"

#include <QtCore/QEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

namespace tarvo {

namespace {

constexpr int checkboxSize = 16;

bool isCheckable(const QModelIndex& index) { return index.flags() & Qt::ItemIsUserCheckable; }

QStyleOptionViewItem::ViewItemPosition positionInRow(const QModelIndex& index) {
    const int last = index.model()->columnCount(index.parent()) - 1;
    if (last == 0) return QStyleOptionViewItem::OnlyOne;
    if (index.column() == 0) return QStyleOptionViewItem::Beginning;
    return index.column() == last ? QStyleOptionViewItem::End : QStyleOptionViewItem::Middle;
}

}  // namespace

DataTableCellDelegate::DataTableCellDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

void DataTableCellDelegate::setColors(quint32 divider, quint32 checkFill, quint32 checkOutline, quint32 hoverTint) {
    dividerColor_ = divider;
    checkFill_ = checkFill;
    checkOutline_ = checkOutline;
    hoverTint_ = hoverTint;
}

void DataTableCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QRect cell = option.rect;
    // The style sheet's cell rule paints no model background, so the row tint is laid down here.
    const QVariant background = index.data(Qt::BackgroundRole);
    if (background.isValid())
        painter->fillRect(cell, background.value<QColor>());
    else if (index.row() == hoveredRow_)
        painter->fillRect(cell, QColor::fromRgba(hoverTint_));
    if (isCheckable(index)) {
        const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        QRectF room(cell);
        if (index.column() == 0)
            option.direction == Qt::RightToLeft ? room.setRight(room.right() - margin_) : room.setLeft(room.left() + margin_);
        QRectF box(0, 0, checkboxSize, checkboxSize);
        box.moveCenter(room.center());
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(QColor::fromRgba(checked ? checkFill_ : checkOutline_), 1.5));
        painter->setBrush(checked ? QBrush(QColor::fromRgba(checkFill_)) : QBrush(Qt::NoBrush));
        painter->drawRoundedRect(box.adjusted(0.75, 0.75, -0.75, -0.75), 4, 4);
        painter->restore();
    } else {
        QStyledItemDelegate::paint(painter, option, index);
    }
    painter->fillRect(QRect(cell.left(), cell.bottom(), cell.width(), 1), QColor::fromRgba(dividerColor_));
}

void DataTableCellDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    option->viewItemPosition = positionInRow(index);
    followContentDirection(*option);
}

bool DataTableCellDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) {
    if (!isCheckable(index)) return QStyledItemDelegate::editorEvent(event, model, option, index);
    if (event->type() != QEvent::MouseButtonRelease) return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton || !option.rect.contains(mouse->position().toPoint())) return false;
    const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    return model->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

}  // namespace tarvo
