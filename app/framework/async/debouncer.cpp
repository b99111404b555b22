#include "framework/async/debouncer.h"

#include <QtCore/QTimer>
#include <utility>

namespace tarvo {

Debouncer::Debouncer(std::chrono::milliseconds delay) : timer_(std::make_unique<QTimer>()) {
    timer_->setSingleShot(true);
    timer_->setInterval(delay);
    QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(), [this] { runPending(); });
}

Debouncer::~Debouncer() = default;

void Debouncer::call(std::function<void()> action) {
    pending_ = std::move(action);
    timer_->start();
}

void Debouncer::cancel() {
    timer_->stop();
    pending_ = nullptr;
}

void Debouncer::flush() {
    timer_->stop();
    runPending();
}

void Debouncer::runPending() {
    // Taken out first: the action may call again, or destroy this debouncer.
    const auto action = std::exchange(pending_, nullptr);
    if (action) action();
}

}  // namespace tarvo
