/*
 * Covers one widget with a page held in a child host that closes on request. Opening shows, raises
 * and focuses in that order; an event filter on the covered widget then keeps the sizes equal, and
 * closing deletes the host together with the page.
 */
#include "core/widgets/page_frame/full_screen_page.h"

#include "framework/view/layout_builder.h"

#include <QtCore/QEvent>
#include <QtGui/QKeyEvent>

namespace tarvo {

FullScreenPage::FullScreenPage(QWidget* over, QWidget* page) : QWidget(over), page_(page) {
    setObjectName(u"fullScreenPage"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    // Nothing of the page below shows through or takes presses.
    setAutoFillBackground(true);
    setGeometry(over->rect());
    // A child is not resized with its parent outside a layout, so the parent's own resize events
    // are watched.
    over->installEventFilter(this);
    Column{page}.attachTo(this);
}

FullScreenPage* FullScreenPage::open(QWidget* over, QWidget* page) {
    auto* host = new FullScreenPage(over, page);
    host->show();
    host->raise();
    page->setFocus(Qt::OtherFocusReason);
    return host;
}

bool FullScreenPage::closeContaining(QWidget* inside) {
    // The walk starts at the widget itself and stops at the nearest host, so of nested pages the
    // innermost closes.
    for (QWidget* widget = inside; widget; widget = widget->parentWidget()) {
        if (auto* host = qobject_cast<FullScreenPage*>(widget)) {
            host->close();
            return true;
        }
    }
    return false;
}

bool FullScreenPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void FullScreenPage::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Escape || event->modifiers() != Qt::NoModifier) return QWidget::keyPressEvent(event);
    event->accept();
    close();
}

}  // namespace tarvo
