/*
 * Turns a widget's width into the count of thresholds it has reached, and reports that count when
 * a resize changes it. The constructor takes the first count without a call; after that the
 * widget's resize events pass through eventFilter, which recounts and lets each event travel on.
 */
#include "framework/view/width_class_watcher.h"

#include <QtGui/QResizeEvent>
#include <QtWidgets/QWidget>
#include <algorithm>

namespace tarvo {

WidthClassWatcher::WidthClassWatcher(QWidget* widget, std::vector<int> thresholds,
                                     std::function<void(int)> changed)
    : QObject(widget), thresholds_(std::move(thresholds)), changed_(std::move(changed)) {
    // classOf's binary search needs ascending order, and a repeated value would skip a class:
    // {600, 600, 900} would put 600 in class 2.
    std::sort(thresholds_.begin(), thresholds_.end());
    thresholds_.erase(std::unique(thresholds_.begin(), thresholds_.end()), thresholds_.end());
    widthClass_ = classOf(widget->width());
    widget->installEventFilter(this);
}

bool WidthClassWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && watched == parent()) {
        const int now = classOf(static_cast<QResizeEvent*>(event)->size().width());
        if (now != widthClass_) {
            // Stored before the call, so widthClass() already gives the new class inside it.
            widthClass_ = now;
            if (changed_) changed_(now);
        }
    }
    return QObject::eventFilter(watched, event);
}

int WidthClassWatcher::classOf(int width) const {
    return int(std::upper_bound(thresholds_.begin(), thresholds_.end(), width) - thresholds_.begin());
}

}  // namespace tarvo
