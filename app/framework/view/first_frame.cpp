#include "framework/view/first_frame.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QPixmap>
#include <QtWidgets/QLayout>
#include <QtWidgets/QWidget>

namespace tarvo {

void notifyWhenFirstFrameReady(QWidget* view, std::function<void()> ready) {
    QPointer<QWidget> guard(view);
    // Queued, so the frame reflects the state the view reaches once its constructor's work has settled.
    QTimer::singleShot(0, view, [guard, ready = std::move(ready)] {
        if (!guard) return;
        guard->ensurePolished();
        if (guard->layout()) guard->layout()->activate();
        const QPixmap frame = guard->grab();
        (void)frame;
        if (guard && ready) ready();
    });
}

}  // namespace tarvo
