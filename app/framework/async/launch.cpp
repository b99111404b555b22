/*
 * Awaits a task inside a wrapper coroutine that turns whatever it throws into a warning.
 */
#include "framework/async/launch.h"

#include "framework/async/warn_about_exception.h"

#include <string>

namespace tarvo {

namespace {
// The label is taken as a std::string, so the coroutine's frame keeps its own copy while the task
// is suspended.
QCoro::Task<> guarded(QCoro::Task<> task, std::string what) {
    try {
        co_await std::move(task);
    } catch (...) {
        warnAboutException(what.c_str(), std::current_exception());
    }
}
}  // namespace

void launch(QCoro::Task<> task, const char* what) {
    guarded(std::move(task), what);
}

}  // namespace tarvo
