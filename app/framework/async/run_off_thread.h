#pragma once

#include "framework/async/outcome.h"

#include <QtCore/QFuture>
#include <QtCore/QPromise>
#include <QtCore/QThreadPool>
#include <qcoro/qcorofuture.h>
#include <qcoro/qcorotask.h>
#include <memory>
#include <type_traits>
#include <utility>

namespace tarvo {

// Runs `work` on a thread of the global pool, so the event loop of the awaiting thread goes on, and
// resumes the awaiting coroutine on its own thread with the value or the exception `work` ended with
// (rethrown as it was thrown, whatever its type). `work` is called once and returns a value; it and
// whatever it reaches must be safe to use from another thread. The work runs to its end even when
// nobody is left to take its value. The value is moved to the caller, never copied: a parsed answer of
// thousands of rows would otherwise be copied and freed again on the awaiting thread.
template <typename Work>
QCoro::Task<std::invoke_result_t<Work&>> runOffThread(Work work) {
    using T = std::invoke_result_t<Work&>;
    static_assert(!std::is_void_v<T>, "the work returns its result");
    // A future hands out copies of its result, so it carries a pointer to the outcome. Shared, because the
    // pool takes a copyable callable and a promise is move-only.
    using Held = std::shared_ptr<detail::Outcome<T>>;
    auto promise = std::make_shared<QPromise<Held>>();
    QFuture<Held> future = promise->future();
    promise->start();
    QThreadPool::globalInstance()->start([promise, work = std::move(work)]() mutable {
        auto outcome = std::make_shared<detail::Outcome<T>>();
        try {
            outcome->succeed(work());
        } catch (...) {
            outcome->fail(std::current_exception());
        }
        promise->addResult(std::move(outcome));
        promise->finish();
    });
    const Held outcome = co_await future;
    co_return outcome->take();
}

}  // namespace tarvo
