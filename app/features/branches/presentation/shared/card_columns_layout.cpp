/*
 * Lays cards out in rows of equal columns and answers Qt's size questions with the same
 * calculation. arrange does the work for both: heightForWidth runs it dry, setGeometry runs it for
 * real, so the promised height and the placed cards agree.
 */
#include "features/branches/presentation/shared/card_columns_layout.h"

#include <QtGui/QGuiApplication>
#include <QtWidgets/QStyle>
#include <QtWidgets/QWidget>
#include <algorithm>

namespace tarvo {

CardColumnsLayout::CardColumnsLayout(std::function<CardColumns(int)> rule, std::optional<int> fixedHeight,
                                     QWidget* parent)
    : ItemListLayout(parent), rule_(std::move(rule)), fixedHeight_(fixedHeight) {}

Qt::Orientations CardColumnsLayout::expandingDirections() const { return Qt::Horizontal; }

bool CardColumnsLayout::hasHeightForWidth() const { return true; }

int CardColumnsLayout::heightForWidth(int width) const { return arrange(QRect(0, 0, width, 0), false); }

// The width is that of the widest single card, which lets the area shrink to one column. The
// height stays 0, as the real one depends on the width.
QSize CardColumnsLayout::minimumSize() const {
    QSize size(0, 0);
    for (const QLayoutItem* item : items())
        if (!item->isEmpty()) size.setWidth(std::max(size.width(), item->minimumSize().width()));
    return size;
}

QSize CardColumnsLayout::sizeHint() const {
    // Before the first setGeometry the width may still be 0, so the minimum width stands in.
    const int width = std::max(minimumSize().width(), geometry().width());
    return {width, heightForWidth(width)};
}

void CardColumnsLayout::setGeometry(const QRect& rect) {
    // Stores the rectangle that geometry() returns, which current() and sizeHint() read.
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int CardColumnsLayout::arrange(const QRect& rect, bool apply) const {
    const CardColumns columns = rule_(rect.width());
    // A rule that gives 0 columns would otherwise divide by zero below.
    const int perRow = std::max(columns.columns, 1);
    // At width 1000 with two columns and a gap of 12 a card gets (1000 - 12) / 2 = 494. Pixels
    // left by the division stay unused at the row's end.
    const int cardWidth = std::max(0, (rect.width() - columns.horizontalGap * (perRow - 1)) / perRow);
    const Qt::LayoutDirection direction =
        parentWidget() ? parentWidget()->layoutDirection() : QGuiApplication::layoutDirection();
    QList<QLayoutItem*> shown;
    for (QLayoutItem* item : items())
        if (!item->isEmpty()) shown << item;
    int y = rect.y();
    for (qsizetype start = 0; start < shown.size(); start += perRow) {
        const qsizetype end = std::min<qsizetype>(start + perRow, shown.size());
        int rowHeight = 0;
        // The row's height must be known before any card is placed, because each card is stretched
        // to it.
        for (qsizetype i = start; i < end; ++i) {
            QLayoutItem* item = shown[i];
            rowHeight = std::max(rowHeight, fixedHeight_ ? *fixedHeight_
                                            : item->hasHeightForWidth() ? item->heightForWidth(cardWidth)
                                                                        : item->sizeHint().height());
        }
        if (apply) {
            for (qsizetype i = start; i < end; ++i) {
                const int x = rect.x() + int(i - start) * (cardWidth + columns.horizontalGap);
                // Mirrors the position for right-to-left pages: in the example the first card
                // moves from x 0 to 506.
                shown[i]->setGeometry(QStyle::visualRect(direction, rect, QRect(x, y, cardWidth, rowHeight)));
            }
        }
        y += rowHeight;
        // No gap follows the last row: rows of 100 and 80 with a gap of 12 use 192.
        if (end < shown.size()) y += columns.verticalGap;
    }
    return y - rect.y();
}

}  // namespace tarvo
