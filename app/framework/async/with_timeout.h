#pragma once

#include "framework/async/outcome.h"
#include "framework/async/timeout_error.h"
#include "framework/async/warn_about_exception.h"

#include <qcoro/qcorotask.h>
#include <chrono>
#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

class QTimer;

namespace tarvo {

namespace detail {

template <typename T>
struct LateResultHandlerOf {
    using type = std::function<void(T)>;
};
template <>
struct LateResultHandlerOf<void> {
    using type = std::function<void()>;
};

// The untyped half of a race between a task and its limit. It is awaited by the caller's side and woken
// by whichever comes first; the timer is owned here, never by a coroutine frame, so it can never be
// destroyed from inside its own timeout.
class TimeLimitRace {
public:
    TimeLimitRace() = default;
    TimeLimitRace(const TimeLimitRace&) = delete;
    TimeLimitRace& operator=(const TimeLimitRace&) = delete;
    ~TimeLimitRace();

    void arm(std::chrono::milliseconds limit);
    void finish();
    bool finished() const noexcept { return finished_; }
    bool expired() const noexcept { return expired_; }

    // Suspends the awaiting coroutine until the task finishes or the limit passes. The awaiter is a
    // separate object because g++ copies an awaitable that is awaited directly.
    struct Awaiter {
        TimeLimitRace* race;
        bool await_ready() const noexcept { return race->finished_ || race->expired_; }
        void await_suspend(std::coroutine_handle<> waiter) noexcept { race->waiter_ = waiter; }
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() noexcept { return Awaiter{this}; }

private:
    void wake();

    QTimer* timer_ = nullptr;
    std::coroutine_handle<> waiter_;
    bool finished_ = false;
    bool expired_ = false;
};

template <typename T>
struct TimedRun : TimeLimitRace {
    std::optional<Outcome<T>> outcome;
    typename LateResultHandlerOf<T>::type onLateResult;
};

void deliverLateResult(Outcome<void>& outcome, const std::function<void()>& handler);

template <typename T>
void deliverLateResult(Outcome<T>& outcome, const std::function<void(T)>& handler) {
    if (outcome.failed() || !handler) return;
    handler(outcome.take());
}

// Owns the watched task until it ends, however long after the limit that is.
template <typename T>
QCoro::Task<void> watchUntilDone(QCoro::Task<T> task, std::shared_ptr<TimedRun<T>> run) {
    run->outcome = co_await awaitOutcome([&task] { return std::move(task); });
    const bool late = run->expired();
    run->finish();
    if (!late) co_return;
    try {
        deliverLateResult(*run->outcome, run->onLateResult);
    } catch (...) {
        warnAboutException("Handling a late result", std::current_exception());
    }
}

}  // namespace detail

template <typename T>
using LateResultHandler = typename detail::LateResultHandlerOf<T>::type;

// Returns the task's own outcome when it ends within `limit`, and otherwise throws TimeoutError once the
// limit passes. The task is not cancelled: it goes on running, and when it ends later its value goes to
// `onLateResult` (for callers to whom a late result still counts) or is dropped, and a late exception is
// dropped. A throwing `onLateResult` is logged.
template <typename T>
QCoro::Task<T> withTimeout(QCoro::Task<T> task, std::chrono::milliseconds limit,
                           LateResultHandler<T> onLateResult = {}) {
    auto run = std::make_shared<detail::TimedRun<T>>();
    run->onLateResult = std::move(onLateResult);
    detail::watchUntilDone(std::move(task), run);
    if (!run->finished()) {
        run->arm(limit);
        co_await *run;
    }
    if (!run->finished()) throw TimeoutError(limit);
    co_return run->outcome->take();
}

}  // namespace tarvo
