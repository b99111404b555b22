/*
 * Raises a height hint to what the widget needs at its current width, never lowering it, and asks
 * for a new layout pass only when a resize changed the width.
 */
#include "framework/view/hint_at_own_width.h"

#include <QtGui/QResizeEvent>
#include <QtWidgets/QWidget>
#include <algorithm>

namespace tarvo {

QSize hintAtOwnWidth(const QWidget* widget, QSize hint) {
    if (widget->width() > 0 && widget->hasHeightForWidth())
        hint.setHeight(std::max(hint.height(), widget->heightForWidth(widget->width())));
    return hint;
}

void askAgainOnWidthChange(QWidget* widget, const QResizeEvent* event) {
    if (event->oldSize().width() != event->size().width()) widget->updateGeometry();
}

}  // namespace tarvo
