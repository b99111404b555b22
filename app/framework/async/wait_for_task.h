#pragma once

#include <QtCore/QEventLoop>
#include <qcoro/qcorotask.h>
#include <exception>
#include <optional>
#include <type_traits>

namespace tarvo {

namespace detail {
template <typename T>
QCoro::Task<void> captureOutcome(QCoro::Task<T> task, std::optional<T>& value, std::exception_ptr& error,
                                 bool& done, QEventLoop& loop) {
    try {
        value.emplace(co_await std::move(task));
    } catch (...) {
        error = std::current_exception();
    }
    done = true;
    loop.quit();
}

inline QCoro::Task<void> captureOutcome(QCoro::Task<void> task, std::exception_ptr& error, bool& done,
                                        QEventLoop& loop) {
    try {
        co_await std::move(task);
    } catch (...) {
        error = std::current_exception();
    }
    done = true;
    loop.quit();
}
}  // namespace detail

// Runs the event loop until the task completes and returns its value, or rethrows its exception.
// QCoro's own waitFor never returns when the task throws; this one catches inside a wrapper coroutine.
template <typename T>
T waitForTask(QCoro::Task<T> task) {
    QEventLoop loop;
    std::exception_ptr error;
    bool done = false;
    if constexpr (std::is_void_v<T>) {
        auto wrapper = detail::captureOutcome(std::move(task), error, done, loop);
        if (!done) loop.exec();
        if (error) std::rethrow_exception(error);
    } else {
        std::optional<T> value;
        auto wrapper = detail::captureOutcome(std::move(task), value, error, done, loop);
        if (!done) loop.exec();
        if (error) std::rethrow_exception(error);
        return std::move(*value);
    }
}

}  // namespace tarvo
