#pragma once

#include <chrono>
#include <functional>
#include <memory>

class QTimer;

namespace tarvo {

// Runs only the last of a burst of calls, once `delay` has passed without a newer one. Destroying the
// debouncer drops a pending call.
class Debouncer {
public:
    explicit Debouncer(std::chrono::milliseconds delay);
    Debouncer(const Debouncer&) = delete;
    Debouncer& operator=(const Debouncer&) = delete;
    ~Debouncer();

    // Replaces any pending action and restarts the delay.
    void call(std::function<void()> action);
    // Drops the pending action.
    void cancel();
    // Runs the pending action now, if there is one.
    void flush();

private:
    void runPending();

    std::unique_ptr<QTimer> timer_;
    std::function<void()> pending_;
};

}  // namespace tarvo
