#pragma once

#include "core/services/preference_store.h"
#include "framework/async/run_off_thread.h"

#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <chrono>
#include <type_traits>
#include <utility>

namespace tarvo {

// Runs `body(store)` on a worker thread over a connection to the store's file opened there for it (a
// SQLite connection belongs to the thread that opened it), so the window never waits for the disk. The
// task gives what `body` returns, or rethrows what it threw.
template <typename Body>
QCoro::Task<std::invoke_result_t<Body&, PreferenceStore&>> onOwnStoreConnection(QString file,
                                                                                std::chrono::milliseconds busyTimeout,
                                                                                Body body) {
    using Result = std::invoke_result_t<Body&, PreferenceStore&>;
    auto work = [file = std::move(file), busyTimeout, body = std::move(body)]() mutable {
        PreferenceStore store(file, busyTimeout);
        if constexpr (std::is_void_v<Result>) {
            body(store);
            return true;
        } else {
            return body(store);
        }
    };
    // Named, not a temporary inside the co_await: g++ 12 destroys such a temporary twice.
    auto running = runOffThread(std::move(work));
    if constexpr (std::is_void_v<Result>) {
        co_await std::move(running);
    } else {
        co_return co_await std::move(running);
    }
}

}  // namespace tarvo
