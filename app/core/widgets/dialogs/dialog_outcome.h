#pragma once

#include <any>
#include <coroutine>
#include <optional>

namespace tarvo {

// The value a dialog closes with, awaited by the coroutine that opened it. Completing it resumes the
// waiter on the next turn of the event loop, so the dialog has finished closing first.
class DialogOutcome {
public:
    void complete(std::optional<std::any> value);
    const std::optional<std::any>& value() const { return value_; }

    // A separate awaiter, because g++ copies an awaitable that is awaited directly.
    struct Awaiter {
        DialogOutcome* outcome;
        bool await_ready() const noexcept { return outcome->done_; }
        void await_suspend(std::coroutine_handle<> waiter) noexcept { outcome->waiter_ = waiter; }
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() noexcept { return Awaiter{this}; }

private:
    std::optional<std::any> value_;
    std::coroutine_handle<> waiter_;
    bool done_ = false;
};

}  // namespace tarvo
