#include "framework/view/pop_up_below.h"

#include <QtWidgets/QMenu>

namespace tarvo {

void popUpBelow(QMenu* menu, QWidget* anchor) {
    const bool rtl = anchor->layoutDirection() == Qt::RightToLeft;
    menu->setLayoutDirection(anchor->layoutDirection());
    const int x = rtl ? anchor->width() - menu->sizeHint().width() : 0;
    menu->popup(anchor->mapToGlobal(QPoint(x, anchor->height())));
}

}  // namespace tarvo
