/*
 * Places a list of items line by line within a given width. One pass, arrange(), does both jobs:
 * heightForWidth() runs it without moving anything, setGeometry() runs it again and applies the
 * boxes, so the height measured and the height used agree for the same width. Setters invalidate
 * the layout so that Qt measures it again. Empty items, such as hidden widgets, take neither room
 * nor spacing.
 */
#include "framework/view/flow_layout.h"

#include <QtGui/QGuiApplication>
#include <QtWidgets/QStyle>
#include <QtWidgets/QWidget>
#include <algorithm>

namespace tarvo {

FlowLayout::FlowLayout(QWidget* parent) : ItemListLayout(parent) {}

void FlowLayout::setHorizontalSpacing(int px) {
    horizontalSpacing_ = px;
    invalidate();
}

void FlowLayout::setVerticalSpacing(int px) {
    verticalSpacing_ = px;
    invalidate();
}

void FlowLayout::setSpacing(int px) {
    horizontalSpacing_ = px;
    verticalSpacing_ = px;
    invalidate();
}

int FlowLayout::spacing() const {
    return horizontalSpacing_ == verticalSpacing_ ? horizontalSpacing_ : -1;
}

void FlowLayout::setTileWidth(std::function<int(int available)> rule) {
    tileWidth_ = std::move(rule);
    invalidate();
}

void FlowLayout::addLayout(QLayout* layout) {
    // Makes the nested layout a child of this one, which addItem() alone does not do; its widgets
    // get their parent through that link.
    addChildLayout(layout);
    addItem(layout);
}

Qt::Orientations FlowLayout::expandingDirections() const {
    return {};
}

bool FlowLayout::hasHeightForWidth() const {
    return true;
}

int FlowLayout::heightForWidth(int width) const {
    return arrange(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::minimumSize() const {
    QSize size;
    // The widest and the tallest single item, not a sum, because items can wrap onto lines of
    // their own.
    for (const QLayoutItem* item : items()) {
        if (!item->isEmpty()) size = size.expandedTo(item->minimumSize());
    }
    if (tileWidth_) size.setWidth(0);  // tiles take the width they are given
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize FlowLayout::sizeHint() const {
    int width = 0;
    int height = 0;
    int shown = 0;
    for (const QLayoutItem* item : items()) {
        if (item->isEmpty()) continue;
        const QSize hint = item->sizeHint();
        width += hint.width();
        height = std::max(height, hint.height());
        ++shown;
    }
    // Gaps lie between shown items only: three items 40 wide with a spacing of 10 give 120 + 20 =
    // 140.
    if (shown > 1) width += (shown - 1) * horizontalSpacing_;
    const QMargins margins = contentsMargins();
    return {width + margins.left() + margins.right(), height + margins.top() + margins.bottom()};
}

void FlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::arrange(const QRect& rect, bool apply) const {
    const QMargins margins = contentsMargins();
    const QRect area = rect.marginsRemoved(margins);
    const Qt::LayoutDirection direction =
        parentWidget() ? parentWidget()->layoutDirection() : QGuiApplication::layoutDirection();
    const int lineEnd = area.x() + area.width();
    // Kept at 1 or more even when the area has no width, because 0 means below that there is no
    // tile rule.
    const int tile = tileWidth_ ? std::clamp(tileWidth_(area.width()), 1, std::max(1, area.width())) : 0;
    struct Placed {
        QLayoutItem* item;
        QRect box;
    };
    // Boxes wait here until the line is full, since its height is known only then.
    QList<Placed> line;
    // Tiles of one line share its height; other items keep their own.
    const auto closeLine = [&](int lineHeight) {
        if (apply) {
            for (Placed& placed : line) {
                if (tile)
                    placed.box.setHeight(lineHeight);
                else if (alignment() & Qt::AlignVCenter)
                    placed.box.moveTop(placed.box.y() + (lineHeight - placed.box.height()) / 2);
                // Laid out left to right, then mirrored inside the area for a right-to-left widget.
                placed.item->setGeometry(QStyle::visualRect(direction, area, placed.box));
            }
        }
        line.clear();
    };
    int x = area.x();
    int y = area.y();
    int lineHeight = 0;
    for (QLayoutItem* item : items()) {
        if (item->isEmpty()) continue;
        // With a hint of 300 and a minimum of 120, an area of 200 gives 200 and an area of 100
        // gives 120.
        const int width = tile ? tile
                               : std::max(item->minimumSize().width(), std::min(item->sizeHint().width(), area.width()));
        const int height = item->hasHeightForWidth() ? item->heightForWidth(width) : item->sizeHint().height();
        // The first item of a line is placed even if too wide, otherwise it would leave an empty
        // line above it. In a width of 100 with spacing 10, items 40 wide start at 0 and 50; the
        // third would start at 100 and wraps.
        if (x > area.x() && x + width > lineEnd) {
            closeLine(lineHeight);
            x = area.x();
            y += lineHeight + verticalSpacing_;
            lineHeight = 0;
        }
        line.append({item, QRect(x, y, width, height)});
        x += width + horizontalSpacing_;
        lineHeight = std::max(lineHeight, height);
    }
    // No further item closes the last line, so it is closed here.
    closeLine(lineHeight);
    return y + lineHeight + margins.bottom() - rect.y();
}

}  // namespace tarvo
