/*
 * Empties a layout from the front, descending into each nested layout before the delete, because a
 * nested layout is itself the item deleted.
 */
#include "framework/view/layout_emptying.h"

#include <QtWidgets/QLayout>
#include <QtWidgets/QWidget>

namespace tarvo {

void emptyLayout(QLayout* layout) {
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->setParent(nullptr);
            widget->deleteLater();
        }
        if (QLayout* nested = item->layout()) emptyLayout(nested);
        delete item;
    }
}

}  // namespace tarvo
