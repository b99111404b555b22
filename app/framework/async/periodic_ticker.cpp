#include "framework/async/periodic_ticker.h"

#include <QtCore/QTimer>

namespace tarvo {

namespace {

// A tick may stop or replace its own ticker, so a timer is let go later, never deleted inside its signal.
struct LaterDeleter {
    void operator()(QTimer* timer) const {
        timer->stop();
        timer->deleteLater();
    }
};

class TimerTicker : public PeriodicTicker {
public:
    void start(std::chrono::milliseconds period, std::function<void()> onTick) override {
        timer_.reset(new QTimer);
        QObject::connect(timer_.get(), &QTimer::timeout, std::move(onTick));
        timer_->start(period);
    }
    void stop() override { timer_.reset(); }
    bool isActive() const override { return timer_ && timer_->isActive(); }

private:
    std::unique_ptr<QTimer, LaterDeleter> timer_;
};

}  // namespace

std::unique_ptr<PeriodicTicker> makeTimerTicker() { return std::make_unique<TimerTicker>(); }

}  // namespace tarvo
