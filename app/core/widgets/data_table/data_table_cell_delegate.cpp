#include "core/widgets/data_table/data_table_cell_delegate.h"

#include "framework/view/content_direction.h"

#include <QtCore/QEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>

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
        paintItem(painter, option, index);
    }
    painter->fillRect(QRect(cell.left(), cell.bottom(), cell.width(), 1), QColor::fromRgba(dividerColor_));
}

// As the style draws an item, except that a single line of text that fits is drawn from its kept layout:
// the style lays the same text out again for every measure and paint, which dominates a scrolled frame.
void DataTableCellDelegate::paintItem(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    constexpr auto otherContent = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration;
    // A focus frame is drawn over the text and an editor around it: those cells go the style's whole way.
    const bool plainText = (item.features & QStyleOptionViewItem::HasDisplay) && !(item.features & otherContent) &&
                           !item.text.isEmpty() && item.showDecorationSelected &&
                           !(item.state & (QStyle::State_HasFocus | QStyle::State_Editing));
    if (!plainText) {
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
        return;
    }
    QStyleOptionViewItem bare = item;
    bare.text.clear();
    bare.features &= ~QStyleOptionViewItem::HasDisplay;
    // The text's room is the whole cell inside its padding, whatever the text, and the style keeps a
    // focus margin on both sides of it.
    const int textMargin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect room =
        style->subElementRect(QStyle::SE_ItemViewItemText, &bare, widget).adjusted(textMargin, 0, -textMargin, 0);
    const QTextLayout& layout = layouts_.layoutFor({item.text, item.font, room.width(), item.direction,
                                                    int(item.displayAlignment),
                                                    bool(item.features & QStyleOptionViewItem::WrapText)});
    // A text that wraps, or must be cut short, is left to the style's own eliding.
    if (layout.lineCount() != 1 || layout.lineAt(0).naturalTextWidth() > room.width()) {
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
        return;
    }
    style->drawControl(QStyle::CE_ItemViewItem, &bare, painter, widget);
    QPalette::ColorGroup group = item.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(item.state & QStyle::State_Active)) group = QPalette::Inactive;
    const QRect placed = QStyle::alignedRect(Qt::LayoutDirectionAuto, item.displayAlignment,
                                             layout.boundingRect().size().toSize(), room);
    painter->save();
    painter->setClipRect(item.rect);
    painter->setPen(item.palette.color(
        group, item.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    layout.draw(painter, QPointF(room.x(), placed.top()));
    painter->restore();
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
