#pragma once

#include "framework/async/outcome.h"

#include <qcoro/qcorotask.h>
#include <coroutine>
#include <memory>
#include <type_traits>
#include <utility>

namespace tarvo {

namespace detail {

// One call's place in the line. Completing it lets the next call start on the next turn of the event
// loop, so the finished call's own caller sees its outcome first and long lines never nest on the stack.
class SerialTurn {
public:
    SerialTurn() = default;
    SerialTurn(const SerialTurn&) = delete;
    SerialTurn& operator=(const SerialTurn&) = delete;

    void complete();

    // A separate awaiter, because g++ copies an awaitable that is awaited directly.
    struct Awaiter {
        SerialTurn* turn;
        bool await_ready() const noexcept { return turn->done_; }
        void await_suspend(std::coroutine_handle<> next) noexcept { turn->next_ = next; }
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() noexcept { return Awaiter{this}; }

private:
    std::coroutine_handle<> next_;
    bool done_ = false;
};

template <typename Job>
QCoro::Task<StartedValue<Job>> runInTurn(std::shared_ptr<SerialTurn> previous, std::shared_ptr<SerialTurn> own,
                                         Job job) {
    if (previous) co_await *previous;
    previous.reset();
    auto outcome = co_await awaitOutcome(std::move(job));
    own->complete();
    co_return outcome.take();
}

}  // namespace detail

// Runs jobs one after another on the UI thread: a job starts only once the one queued before it has
// ended, whether it succeeded or failed, and each caller gets its own job's value or exception. Jobs
// already queued carry on when the queue itself is destroyed.
class SerialQueue {
public:
    // `job` is called when its turn comes and returns a QCoro::Task.
    template <typename Job>
    QCoro::Task<detail::StartedValue<Job>> run(Job job) {
        auto own = std::make_shared<detail::SerialTurn>();
        auto previous = std::exchange(tail_, own);
        return detail::runInTurn(std::move(previous), std::move(own), std::move(job));
    }

private:
    std::shared_ptr<detail::SerialTurn> tail_;
};

}  // namespace tarvo
