/*
 * Checks both sides of the limit in withTimeout(): a task that ends in time passes on its own
 * value or exception, and one that does not gives the caller a TimeoutError while it runs on. The
 * tests reach the late side by letting a 1 ms limit pass with the gate closed and opening the gate
 * afterwards. What then happens to the late outcome depends on the optional handler: a value or a
 * plain end goes to it, and an exception from the task is dropped.
 */
#include "framework/async/with_timeout.h"

#include "framework/async/wait_for_task.h"
#include "support/gate.h"
#include "support/warning_capture.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <stdexcept>
#include <string>

using namespace tarvo;
using namespace std::chrono_literals;
using test::Gate;
using test::WarningCapture;

namespace {
// Far beyond anything a test waits for: a run that reaches it has hung.
constexpr auto neverReached = 60s;

// One task per object: they share the gate and the flag. The task refers to this object while
// suspended, so the object must outlive it.
struct GatedTask {
    Gate gate;
    bool ended = false;

    QCoro::Task<int> value(int result) {
        co_await gate;
        ended = true;
        co_return result;
    }
    QCoro::Task<int> failure() {
        co_await gate;
        ended = true;
        throw std::runtime_error("late failure");
    }
    QCoro::Task<> nothing() {
        co_await gate;
        ended = true;
    }
};
}  // namespace

TEST(WithTimeout, ReturnsTheTasksOwnOutcomeWithinTheLimit) {
    struct Case {
        const char* name;
        bool suspends;
        bool throws;
    };
    const Case cases[] = {
        {"value at once", false, false},
        {"value after suspending", true, false},
        {"exception at once", false, true},
        {"exception after suspending", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GatedTask inner;
        // An open gate lets the task finish inside the call below. Otherwise the timer opens it
        // once waitForTask() runs the event loop, so the task has suspended by then.
        if (!c.suspends) inner.gate.open();
        else QTimer::singleShot(0, [&inner] { inner.gate.open(); });
        auto task = withTimeout(c.throws ? inner.failure() : inner.value(5), neverReached);
        if (c.throws) {
            EXPECT_THROW(waitForTask(std::move(task)), std::runtime_error);
        } else {
            EXPECT_EQ(waitForTask(std::move(task)), 5);
        }
    }
}

TEST(WithTimeout, GivesUpAtTheLimitWhileTheTaskRunsOn) {
    GatedTask inner;
    try {
        waitForTask(withTimeout(inner.value(5), 1ms));
        ADD_FAILURE() << "expected a TimeoutError";
    } catch (const TimeoutError& e) {
        EXPECT_EQ(e.limit(), 1ms);
    }
    // The timeout did not end the task: it is still waiting at its gate.
    EXPECT_FALSE(inner.ended);

    // The caller's side is gone; the task still ends normally and its value goes nowhere.
    inner.gate.open();
    EXPECT_TRUE(inner.ended);
    QCoreApplication::processEvents();
}

TEST(WithTimeout, ALateExceptionIsSwallowed) {
    WarningCapture warnings;
    GatedTask inner;
    int lateValues = 0;
    EXPECT_THROW(waitForTask(withTimeout(inner.failure(), 1ms, [&](int) { ++lateValues; })), TimeoutError);
    inner.gate.open();
    QCoreApplication::processEvents();
    EXPECT_TRUE(inner.ended);
    // The handler takes a value, and a failed task has none to give, so it is not called.
    EXPECT_EQ(lateValues, 0);
    EXPECT_TRUE(warnings.warnings().isEmpty());
}

TEST(WithTimeout, HandsALateValueToTheCallerWhoseLateResultStillCounts) {
    GatedTask inner;
    std::optional<int> late;
    EXPECT_THROW(waitForTask(withTimeout(inner.value(9), 1ms, [&](int v) { late = v; })), TimeoutError);
    EXPECT_FALSE(late);
    inner.gate.open();
    // No events are processed in between: the handler runs while the gate is being opened.
    EXPECT_EQ(late, 9);
}

TEST(WithTimeout, VoidTasksTimeOutAndReportTheirLateEnd) {
    GatedTask inner;
    bool lateEnd = false;
    EXPECT_THROW(waitForTask(withTimeout(inner.nothing(), 1ms, [&] { lateEnd = true; })), TimeoutError);
    inner.gate.open();
    EXPECT_TRUE(lateEnd);

    // The same kind of task in time: with its gate open beforehand it ends before the limit
    // matters.
    GatedTask quick;
    quick.gate.open();
    EXPECT_NO_THROW(waitForTask(withTimeout(quick.nothing(), neverReached)));
}

TEST(WithTimeout, ALateResultHandlerThatThrowsIsLogged) {
    WarningCapture warnings;
    GatedTask inner;
    EXPECT_THROW(waitForTask(withTimeout(inner.value(1), 1ms, [](int) { throw std::logic_error("bad handler"); })),
                 TimeoutError);
    inner.gate.open();
    // Must stop the test on a mismatch, since front() on an empty list is undefined.
    ASSERT_EQ(warnings.warnings().size(), 1);
    EXPECT_TRUE(warnings.warnings().front().contains("bad handler"));
}

// A caller that reacts to the timeout by ending the task at once (aborting a reply, say) makes the task
// finish from inside the limit's own timer callback.
TEST(WithTimeout, TheTaskMayEndFromInsideTheTimeoutHandling) {
    GatedTask inner;
    // The coroutine reaches the test's locals through this lambda, so the lambda is kept in a
    // variable that outlives the task.
    auto caller = [&]() -> QCoro::Task<int> {
        try {
            co_return co_await withTimeout(inner.value(5), 1ms);
        } catch (const TimeoutError&) {
            // The task now ends with 5, but its caller has already been given the timeout, so the
            // result stays -1.
            inner.gate.open();
        }
        co_return -1;
    };
    EXPECT_EQ(waitForTask(caller()), -1);
    EXPECT_TRUE(inner.ended);
    QCoreApplication::processEvents();
}
