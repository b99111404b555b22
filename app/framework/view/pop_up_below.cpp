/*
 * Places the menu in global coordinates: the menu's size hint, the anchor's rectangle and the
 * window's rectangle give x and y, and the menu opens there.
 */
#include "framework/view/pop_up_below.h"

#include <QtWidgets/QMenu>

#include <algorithm>

namespace tarvo {

void popUpBelow(QMenu* menu, QWidget* anchor) {
    menu->setLayoutDirection(anchor->layoutDirection());
    const QSize size = menu->sizeHint();
    const QRect button(anchor->mapToGlobal(QPoint(0, 0)), anchor->size());
    const QWidget* window = anchor->window();
    const QRect inside(window->mapToGlobal(QPoint(0, 0)), window->size());
    const bool rtl = anchor->layoutDirection() == Qt::RightToLeft;
    // Start edges together where the menu fits; otherwise moved in just enough to stay in the window.
    int x = rtl ? button.right() + 1 - size.width() : button.left();
    // The inner max keeps the upper bound from falling below the lower one when the menu is wider
    // than the window, which std::clamp does not allow.
    x = std::clamp(x, inside.left(), std::max(inside.left(), inside.right() + 1 - size.width()));
    int y = button.bottom() + 1;
    if (y + size.height() > inside.bottom() + 1) {
        const int above = button.top() - size.height();
        y = above >= inside.top() ? above : std::max(inside.top(), inside.bottom() + 1 - size.height());
    }
    menu->popup(QPoint(x, y));
}

}  // namespace tarvo
