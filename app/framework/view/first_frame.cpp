#include "framework/view/first_frame.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QLayout>
#include <QtWidgets/QWidget>

namespace tarvo {

void notifyWhenFirstFrameReady(QWidget* view, std::function<void()> ready) {
    QPointer<QWidget> guard(view);
    // Queued, so the frame reflects the state the view reaches once its constructor's work has settled.
    // Not painted here: a frame drawn offscreen first would be drawn again by the window, at its own size.
    QTimer::singleShot(0, view, [guard, ready = std::move(ready)] {
        if (!guard) return;
        guard->ensurePolished();
        if (guard->layout()) guard->layout()->activate();
        if (ready) ready();
    });
}

}  // namespace tarvo
