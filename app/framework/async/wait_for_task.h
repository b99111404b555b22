#pragma once

#include "framework/async/outcome.h"

#include <QtCore/QEventLoop>
#include <qcoro/qcorotask.h>
#include <optional>

namespace tarvo {

namespace detail {
template <typename T>
QCoro::Task<void> settleInto(QCoro::Task<T> task, std::optional<Outcome<T>>& outcome, QEventLoop& loop) {
    outcome = co_await awaitOutcome([&task] { return std::move(task); });
    loop.quit();
}
}  // namespace detail

// Runs the event loop until the task completes and returns its value, or rethrows its exception.
// QCoro's own waitFor never returns when the task throws; this one catches inside a wrapper coroutine.
template <typename T>
T waitForTask(QCoro::Task<T> task) {
    QEventLoop loop;
    std::optional<detail::Outcome<T>> outcome;
    auto wrapper = detail::settleInto(std::move(task), outcome, loop);
    if (!outcome) loop.exec();
    return outcome->take();
}

}  // namespace tarvo
