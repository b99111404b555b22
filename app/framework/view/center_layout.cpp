/*
 * Answers height queries with the larger of the grid's own height and the first item's height at
 * its placed width plus vertical margins. Without an item, or with one whose height does not
 * depend on width, the grid's answer stands.
 */
#include "framework/view/center_layout.h"

#include <algorithm>

namespace tarvo {

int CenterLayout::placedWidth(const QLayoutItem* item, int width) const {
    const QMargins margins = contentsMargins();
    const int room = std::max(0, width - margins.left() - margins.right());
    // A nested layout that grows sideways fills the room; a widget or other layout keeps its hint's width.
    const bool fills = !item->widget() && (item->expandingDirections() & Qt::Horizontal);
    // At width 300 with side margins of 10, room is 280: a hint of 120 stays 120, one of 400
    // becomes 280.
    const int placed = fills ? room : std::min(room, item->sizeHint().width());
    // A minimum width above the hint wins, but never beyond the room.
    return std::max(placed, std::min(room, item->minimumSize().width()));
}

int CenterLayout::heightForWidth(int width) const {
    const QLayoutItem* item = count() > 0 ? itemAt(0) : nullptr;
    if (!item || !item->hasHeightForWidth()) return QGridLayout::heightForWidth(width);
    const QMargins margins = contentsMargins();
    return std::max(QGridLayout::heightForWidth(width),
                    item->heightForWidth(placedWidth(item, width)) + margins.top() + margins.bottom());
}

int CenterLayout::minimumHeightForWidth(int width) const {
    const QLayoutItem* item = count() > 0 ? itemAt(0) : nullptr;
    if (!item || !item->hasHeightForWidth()) return QGridLayout::minimumHeightForWidth(width);
    const QMargins margins = contentsMargins();
    return std::max(QGridLayout::minimumHeightForWidth(width),
                    item->minimumHeightForWidth(placedWidth(item, width)) + margins.top() + margins.bottom());
}

}  // namespace tarvo
