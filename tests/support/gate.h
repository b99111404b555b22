#pragma once

#include <qcoro/qcorotask.h>
#include <coroutine>
#include <utility>
#include <vector>

namespace tarvo::test {

// A point coroutines wait at until the test opens it; opening resumes them at once, in order.
class Gate {
public:
    Gate() = default;
    // A gate left closed opens as it goes, so no task waits at it beyond the test.
    ~Gate() { open(); }
    Gate(const Gate&) = delete;
    Gate& operator=(const Gate&) = delete;

    struct Awaiter {
        Gate* gate;
        bool await_ready() const noexcept { return gate->open_; }
        void await_suspend(std::coroutine_handle<> waiter) { gate->waiters_.push_back(waiter); }
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() noexcept { return Awaiter{this}; }

    void open() {
        open_ = true;
        for (auto waiter : std::exchange(waiters_, {})) waiter.resume();
    }

private:
    std::vector<std::coroutine_handle<>> waiters_;
    bool open_ = false;
};

// A task that ends with `value` once the gate opens.
template <class T>
QCoro::Task<T> afterGate(Gate& gate, T value) {
    co_await gate;
    co_return value;
}

}  // namespace tarvo::test
