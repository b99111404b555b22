/*
 * Checks that waitForTask() blocks the test until a coroutine ends, then returns its value or
 * rethrows its exception with the type kept. Short timers make the tasks suspend, so they can
 * finish only if the event loop runs during the wait.
 */
#include "framework/async/wait_for_task.h"

#include <gtest/gtest.h>
#include <qcoro/qcorotimer.h>

#include <QtCore/QTimer>
#include <stdexcept>

using namespace tarvo;

namespace {
QCoro::Task<int> valueAfter(int ms, int value) {
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(ms);
    co_await timer;
    co_return value;
}

// The awaited value is discarded; the call only puts a suspension before the throw.
QCoro::Task<int> throwAfter(int ms) {
    co_await valueAfter(ms, 0);
    throw std::runtime_error("boom");
}

QCoro::Task<int> throwAtOnce() {
    throw std::logic_error("at once");
    // Never reached; it makes the function a coroutine, so the exception travels in the task.
    co_return 0;
}
}  // namespace

TEST(WaitForTask, ReturnsTheValueOfASuspendingTask) {
    EXPECT_EQ(waitForTask(valueAfter(5, 42)), 42);
}

TEST(WaitForTask, RethrowsWhenTheTaskThrowsAfterSuspending) {
    EXPECT_THROW(waitForTask(throwAfter(5)), std::runtime_error);
}

TEST(WaitForTask, RethrowsWhenTheTaskThrowsBeforeItsFirstSuspension) {
    EXPECT_THROW(waitForTask(throwAtOnce()), std::logic_error);
}

TEST(WaitForTask, VoidTasksCompleteAndThrow) {
    auto ok = []() -> QCoro::Task<void> { co_await valueAfter(1, 0); };
    auto bad = []() -> QCoro::Task<void> {
        co_await valueAfter(1, 0);
        throw std::runtime_error("void");
    };
    EXPECT_NO_THROW(waitForTask(ok()));
    EXPECT_THROW(waitForTask(bad()), std::runtime_error);
}
