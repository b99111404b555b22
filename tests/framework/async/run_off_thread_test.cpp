#include "framework/async/run_off_thread.h"

#include "framework/async/wait_for_task.h"

#include <gtest/gtest.h>

#include <QtCore/QSemaphore>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <stdexcept>
#include <vector>

using namespace tarvo;

namespace {

class OffThreadFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Counts its copies, so a test sees whether a value crossing threads was copied on the way.
struct CountedCopies {
    static inline int copies = 0;
    std::vector<int> rows;
    CountedCopies() = default;
    CountedCopies(const CountedCopies& other) : rows(other.rows) { ++copies; }
    CountedCopies(CountedCopies&&) noexcept = default;
    CountedCopies& operator=(const CountedCopies& other) {
        rows = other.rows;
        ++copies;
        return *this;
    }
    CountedCopies& operator=(CountedCopies&&) noexcept = default;
};

QCoro::Task<QThread*> resumedOn(QCoro::Task<QThread*> work) {
    co_await std::move(work);
    co_return QThread::currentThread();
}

}  // namespace

TEST(RunOffThread, TheWorkRunsOnAnotherThreadAndTheCallerResumesOnItsOwn) {
    QThread* const caller = QThread::currentThread();
    QThread* worker = nullptr;
    QThread* const resumed = waitForTask(resumedOn(runOffThread([&worker] {
        worker = QThread::currentThread();
        return worker;
    })));
    EXPECT_NE(worker, caller);
    EXPECT_EQ(resumed, caller);
}

TEST(RunOffThread, TheValueIsMovedToTheCallerNeverCopied) {
    CountedCopies::copies = 0;
    const CountedCopies value = waitForTask(runOffThread([] {
        CountedCopies made;
        made.rows.assign(20000, 7);
        return made;
    }));
    EXPECT_EQ(value.rows.size(), 20000u);
    EXPECT_EQ(CountedCopies::copies, 0) << "a large answer would be copied on the waiting thread";
}

TEST(RunOffThread, TheEventLoopOfTheCallerGoesOnWhileTheWorkRuns) {
    // The work waits for a release that only a timer of the caller's thread gives: were the work run
    // on the caller's thread, the timer could not fire and the work would give up.
    QSemaphore released;
    QTimer::singleShot(0, [&released] { released.release(); });
    const bool timerFired = waitForTask(runOffThread([&released] { return released.tryAcquire(1, 60'000); }));
    EXPECT_TRUE(timerFired);
}

TEST(RunOffThread, TheWorksExceptionReachesTheCallerWithItsOwnType) {
    auto failing = runOffThread([]() -> int { throw OffThreadFailure("no workbook"); });
    try {
        waitForTask(std::move(failing));
        FAIL() << "no exception";
    } catch (const OffThreadFailure& error) {
        EXPECT_STREQ(error.what(), "no workbook");
    }
}
