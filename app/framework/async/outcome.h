#pragma once

#include <qcoro/qcorotask.h>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

namespace tarvo::detail {

// The value or the exception a task ended with, held so the awaiting code can act before passing it on.
template <typename T>
class Outcome {
public:
    void succeed(T value) { value_.emplace(std::move(value)); }
    void fail(std::exception_ptr error) { error_ = std::move(error); }
    bool failed() const noexcept { return error_ != nullptr; }
    const std::exception_ptr& error() const noexcept { return error_; }

    T take() {
        if (error_) std::rethrow_exception(error_);
        return std::move(*value_);
    }

private:
    std::optional<T> value_;
    std::exception_ptr error_;
};

template <>
class Outcome<void> {
public:
    void succeed() noexcept {}
    void fail(std::exception_ptr error) { error_ = std::move(error); }
    bool failed() const noexcept { return error_ != nullptr; }
    const std::exception_ptr& error() const noexcept { return error_; }

    void take() const {
        if (error_) std::rethrow_exception(error_);
    }

private:
    std::exception_ptr error_;
};

template <typename Start>
using StartedValue = typename std::invoke_result_t<Start&>::value_type;

// Calls `start`, awaits the task it returns and keeps how it ended. A throw from `start` itself, before
// any task exists, counts as the task failing.
template <typename Start>
QCoro::Task<Outcome<StartedValue<Start>>> awaitOutcome(Start start) {
    using T = StartedValue<Start>;
    Outcome<T> outcome;
    try {
        if constexpr (std::is_void_v<T>) {
            co_await start();
            outcome.succeed();
        } else {
            outcome.succeed(co_await start());
        }
    } catch (...) {
        outcome.fail(std::current_exception());
    }
    co_return std::move(outcome);
}

}  // namespace tarvo::detail
