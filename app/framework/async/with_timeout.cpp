#include "framework/async/with_timeout.h"

#include <QtCore/QTimer>
#include <utility>

namespace tarvo::detail {

TimeLimitRace::~TimeLimitRace() {
    if (!timer_) return;
    timer_->stop();
    // The last owner may let go from inside the timer's own timeout; deleting it now would pull the
    // object out from under its emission.
    timer_->deleteLater();
}

void TimeLimitRace::arm(std::chrono::milliseconds limit) {
    timer_ = new QTimer;
    timer_->setSingleShot(true);
    QObject::connect(timer_, &QTimer::timeout, timer_, [this] {
        expired_ = true;
        wake();
    });
    timer_->start(limit);
}

void TimeLimitRace::finish() {
    finished_ = true;
    if (timer_) timer_->stop();
    wake();
}

void TimeLimitRace::wake() {
    if (const auto waiter = std::exchange(waiter_, {})) waiter.resume();
}

void deliverLateResult(Outcome<void>& outcome, const std::function<void()>& handler) {
    if (outcome.failed() || !handler) return;
    handler();
}

}  // namespace tarvo::detail
