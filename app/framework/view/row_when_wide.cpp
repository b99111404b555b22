/*
 * Holds the parts in one box layout and picks that layout's direction at each resize from the
 * widget's new width. It starts as a column, so isRow() is false until a wide enough resize
 * arrives.
 */
#include "framework/view/row_when_wide.h"

#include <QtGui/QResizeEvent>
#include <QtWidgets/QBoxLayout>

namespace tarvo {

RowWhenWide::RowWhenWide(int fromWidth, int spacing, std::initializer_list<QWidget*> parts, QWidget* parent)
    : RowWhenWide(fromWidth, spacing, parts, {}, parent) {}

RowWhenWide::RowWhenWide(int fromWidth, int spacing, std::initializer_list<QWidget*> parts,
                         std::initializer_list<int> shares, QWidget* parent)
    : QWidget(parent), fromWidth_(fromWidth), layout_(new QBoxLayout(QBoxLayout::TopToBottom, this)) {
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(spacing);
    const auto share = shares.begin();
    // A part without a share gets stretch 1: three parts with shares {2} get 2, 1 and 1. Surplus
    // shares are ignored.
    for (std::size_t i = 0; i < parts.size(); ++i)
        layout_->addWidget(parts.begin()[i], i < shares.size() ? share[i] : 1, Qt::AlignTop);
}

bool RowWhenWide::isRow() const { return layout_->direction() == QBoxLayout::LeftToRight; }

// With fromWidth 430, a width of 430 gives a row and 429 a column.
void RowWhenWide::resizeEvent(QResizeEvent* event) {
    // LeftToRight follows the widget's layout direction, so a right-to-left page reads it from the right.
    const auto direction = event->size().width() >= fromWidth_ ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (layout_->direction() != direction) layout_->setDirection(direction);
    QWidget::resizeEvent(event);
}

}  // namespace tarvo
