/*
 * Calls retranslateUi() on a language change, then passes every change event to QWidget.
 */
#include "framework/view/view.h"

#include <QtCore/QEvent>

namespace tarvo {

View::View(QWidget* parent) : QWidget(parent) {}

void View::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QWidget::changeEvent(event);
}

}  // namespace tarvo
