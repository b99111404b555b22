/*
 * Supplies the Qt side of polling: a repeating timer and a watcher that turns application state
 * changes into shown or hidden. Both hold a Qt object only while in use, so destroying it ends the
 * connection as well, and starting again replaces the earlier one.
 */
#include "features/notifications/presentation/providers/notifications_polling.h"

#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QWindow>

namespace tarvo {

namespace {

class QtNotificationsTicker : public NotificationsTicker {
public:
    void start(std::chrono::milliseconds period, std::function<void()> onTick) override {
        timer_ = std::make_unique<QTimer>();
        // The callback is tied to the timer alone, so resetting timer_ also drops it.
        QObject::connect(timer_.get(), &QTimer::timeout, std::move(onTick));
        timer_->start(period);
    }
    void stop() override { timer_.reset(); }
    bool isActive() const override { return timer_ && timer_->isActive(); }

private:
    std::unique_ptr<QTimer> timer_;
};

// Every visible top-level window is minimised or hidden.
bool windowsAreHidden() {
    // One visible window that isn't minimised settles it. With no windows at all the answer is
    // true.
    for (const QWindow* window : QGuiApplication::topLevelWindows())
        if (window->isVisible() && window->visibility() != QWindow::Minimized) return false;
    return true;
}

class ApplicationWindowActivity : public WindowActivity {
public:
    void watch(std::function<void(bool shown)> onChange) override {
        // This empty object is the connection's context: deleting it disconnects the callback,
        // which is all stopWatching() needs to do.
        watching_ = std::make_unique<QObject>();
        QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, watching_.get(),
                         [onChange = std::move(onChange)](Qt::ApplicationState state) {
                             // Inactive alone may just mean that another application has the
                             // focus. While a window can still be seen, nothing is reported and
                             // polling goes on.
                             if (state == Qt::ApplicationActive) {
                                 onChange(true);
                             } else if (state != Qt::ApplicationInactive || windowsAreHidden()) {
                                 onChange(false);
                             }
                         });
    }
    void stopWatching() override { watching_.reset(); }
    bool isWatching() const override { return watching_ != nullptr; }

private:
    std::unique_ptr<QObject> watching_;
};

}  // namespace

NotificationsPolling NotificationsPolling::forThisProcess() {
    NotificationsPolling polling;
    polling.makeTicker = [] { return std::make_unique<QtNotificationsTicker>(); };
    polling.makeWindowActivity = [] { return std::make_unique<ApplicationWindowActivity>(); };
    return polling;
}

}  // namespace tarvo
