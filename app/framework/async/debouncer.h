#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace tarvo {

// What a debouncer waits with: a single-shot timer of its delay by default; a test passes a wait it
// ends by hand, so nothing in it depends on time passing.
class DebounceWait {
public:
    virtual ~DebounceWait() = default;
    // Starts the wait afresh (a running one is dropped); `elapsed` runs once it ends.
    virtual void restart(std::function<void()> elapsed) = 0;
    virtual void stop() = 0;
};

// A single-shot timer of `delay` as a debounce wait.
std::unique_ptr<DebounceWait> timedWait(std::chrono::milliseconds delay);

// Runs only the last of a burst of calls, once `delay` has passed without a newer one. Destroying the
// debouncer drops a pending call.
class Debouncer {
public:
    explicit Debouncer(std::chrono::milliseconds delay);
    explicit Debouncer(std::unique_ptr<DebounceWait> wait);
    Debouncer(const Debouncer&) = delete;
    Debouncer& operator=(const Debouncer&) = delete;
    ~Debouncer();

    // Replaces any pending action and restarts the delay.
    void call(std::function<void()> action);
    // Drops the pending action.
    void cancel();
    // Runs the pending action now, if there is one.
    void flush();
    bool isPending() const { return static_cast<bool>(pending_); }

private:
    void runPending();

    std::unique_ptr<DebounceWait> wait_;
    std::function<void()> pending_;
};

}  // namespace tarvo
