/*
 * Holds back an action until calls stop arriving. The debouncer keeps the latest action and the
 * wait keeps only the timing; an elapsed wait and a flush both end in runPending, which does
 * nothing when no action is left.
 */
#include "framework/async/debouncer.h"

#include <QtCore/QTimer>
#include <utility>

namespace tarvo {

namespace {

class TimerDebounceWait final : public DebounceWait {
public:
    explicit TimerDebounceWait(std::chrono::milliseconds delay) {
        timer_.setSingleShot(true);
        timer_.setInterval(delay);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
            if (elapsed_) elapsed_();
        });
    }

    void restart(std::function<void()> elapsed) override {
        elapsed_ = std::move(elapsed);
        // Starting a running QTimer begins its interval again: with a delay of 300 ms, calls at 0
        // and 200 ms give one run at about 500 ms.
        timer_.start();
    }
    void stop() override { timer_.stop(); }

private:
    QTimer timer_;
    std::function<void()> elapsed_;
};

}  // namespace

std::unique_ptr<DebounceWait> timedWait(std::chrono::milliseconds delay) {
    return std::make_unique<TimerDebounceWait>(delay);
}

Debouncer::Debouncer(std::chrono::milliseconds delay) : Debouncer(timedWait(delay)) {}

Debouncer::Debouncer(std::unique_ptr<DebounceWait> wait) : wait_(std::move(wait)) {}

Debouncer::~Debouncer() = default;

void Debouncer::call(std::function<void()> action) {
    pending_ = std::move(action);
    wait_->restart([this] { runPending(); });
}

void Debouncer::cancel() {
    wait_->stop();
    pending_ = nullptr;
}

void Debouncer::flush() {
    // Stopped before the action runs, since an action that calls again starts a new wait that must
    // survive.
    wait_->stop();
    runPending();
}

void Debouncer::runPending() {
    // Taken out first: the action may call again, or destroy this debouncer.
    const auto action = std::exchange(pending_, nullptr);
    if (action) action();
}

}  // namespace tarvo
