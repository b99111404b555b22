#include "core/widgets/page_frame/page_way_back.h"

#include "core/widgets/dialogs/app_dialog.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace tarvo {

namespace {

bool isBackKey(const QKeyEvent& key) {
    if (key.matches(QKeySequence::Back)) return true;
    return key.key() == Qt::Key_Left && key.modifiers() == Qt::AltModifier;
}

class WayBack : public QObject {
public:
    WayBack(QWidget* anchor, std::function<void()> back) : QObject(anchor), anchor_(anchor), back_(std::move(back)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease)
            return false;
        auto* target = qobject_cast<QWidget*>(watched);
        if (!target || !covers(target)) return false;
        if (type == QEvent::KeyPress) {
            const auto& key = static_cast<const QKeyEvent&>(*event);
            // Escape counts only once it has reached the window, that is when no field under the focus took it.
            const bool escape =
                key.key() == Qt::Key_Escape && key.modifiers() == Qt::NoModifier && target == anchor_->window();
            if (!isBackKey(key) && !escape) return false;
            goBack();
            return true;
        }
        if (static_cast<const QMouseEvent&>(*event).button() != Qt::BackButton) return false;
        if (type == QEvent::MouseButtonPress) goBack();
        return true;
    }

private:
    // Whether the event is for this anchor's window while the page is the one the user sees.
    bool covers(const QWidget* target) const {
        if (!anchor_->isVisible() || target->window() != anchor_->window()) return false;
        if (QApplication::activePopupWidget() || QApplication::activeModalWidget()) return false;
        return !AppDialog::isOpenOver(anchor_->window());
    }

    // Later: going back may delete the page, and with it this filter.
    void goBack() {
        QMetaObject::invokeMethod(
            this, [this] { back_(); }, Qt::QueuedConnection);
    }

    QWidget* anchor_;
    std::function<void()> back_;
};

}  // namespace

void offerWayBack(QWidget* anchor, std::function<void()> back) {
    if (anchor && back) new WayBack(anchor, std::move(back));
}

}  // namespace tarvo
