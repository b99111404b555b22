/*
 * Checks that SerialQueue starts a job only when the one before it has ended, whether that one
 * returned or threw, and that an outcome reaches only its own caller. Jobs write to a shared log
 * when they start and end, and gates hold them in between, so the log shows the order in which
 * they really ran.
 */
#include "framework/async/serial_queue.h"

#include "framework/async/wait_for_task.h"
#include "support/gate.h"

#include <gtest/gtest.h>

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <array>
#include <stdexcept>

using namespace tarvo;
using test::Gate;

namespace {
struct Job {
    int number;
    bool fails;
    Gate gate;
};

// Takes the job and the log by reference across a suspension, so both must outlive the task. The
// result is ten times the number, so job 2 gives 20 and a mixed-up result would show.
QCoro::Task<int> runJob(Job& job, QStringList& log) {
    log << u"start %1"_s.arg(job.number);
    co_await job.gate;
    log << u"end %1"_s.arg(job.number);
    if (job.fails) throw std::runtime_error("job " + std::to_string(job.number) + " failed");
    co_return job.number * 10;
}

std::string messageOf(QCoro::Task<int> task) {
    try {
        waitForTask(std::move(task));
    } catch (const std::exception& e) {
        return e.what();
    }
    // Reached when the task returned a value, so a job that wrongly succeeds fails the comparison
    // with its expected message.
    return "no exception";
}
}  // namespace

TEST(SerialQueue, RunsOneJobAtATimeInOrderPastFailures) {
    std::array<Job, 4> jobs{{{1, true}, {2, false}, {3, true}, {4, false}}};
    QStringList log;
    SerialQueue queue;
    std::vector<QCoro::Task<int>> calls;
    for (auto& job : jobs) calls.push_back(queue.run([&job, &log] { return runJob(job, log); }));

    // Later jobs are free to finish as soon as they start; none may start before the first has ended.
    for (std::size_t i = 1; i < jobs.size(); ++i) jobs[i].gate.open();
    // Jobs 2 to 4 have open gates by now, so only the queue can be holding them back.
    EXPECT_EQ(log, QStringList{"start 1"});
    jobs[0].gate.open();

    EXPECT_EQ(messageOf(std::move(calls[0])), "job 1 failed");
    EXPECT_EQ(waitForTask(std::move(calls[1])), 20);
    EXPECT_EQ(messageOf(std::move(calls[2])), "job 3 failed");
    EXPECT_EQ(waitForTask(std::move(calls[3])), 40);
    EXPECT_EQ(log, (QStringList{"start 1", "end 1", "start 2", "end 2", "start 3", "end 3", "start 4", "end 4"}));
}

TEST(SerialQueue, AJobThatThrowsBeforeReturningATaskFailsOnlyItsOwnCall) {
    SerialQueue queue;
    // Without a co_return this lambda is a plain function: it throws before the queue has a task
    // to wait for, and the turn must still pass on.
    auto broken = queue.run([]() -> QCoro::Task<int> { throw std::logic_error("no task"); });
    auto next = queue.run([]() -> QCoro::Task<int> { co_return 7; });
    EXPECT_THROW(waitForTask(std::move(broken)), std::logic_error);
    EXPECT_EQ(waitForTask(std::move(next)), 7);
}

TEST(SerialQueue, VoidJobsKeepTheirTurns) {
    SerialQueue queue;
    QStringList log;
    Gate gate;
    auto first = queue.run([&]() -> QCoro::Task<> {
        co_await gate;
        log << "first";
        throw std::runtime_error("first");
    });
    auto second = queue.run([&]() -> QCoro::Task<> {
        log << "second";
        co_return;
    });
    gate.open();
    EXPECT_THROW(waitForTask(std::move(first)), std::runtime_error);
    EXPECT_NO_THROW(waitForTask(std::move(second)));
    EXPECT_EQ(log, (QStringList{"first", "second"}));
}

TEST(SerialQueue, QueuedJobsRunOnAfterTheQueueIsGone) {
    auto queue = std::make_unique<SerialQueue>();
    Job first{1, false};
    Job second{2, false};
    second.gate.open();
    QStringList log;
    auto a = queue->run([&] { return runJob(first, log); });
    auto b = queue->run([&] { return runJob(second, log); });
    // At this point the first job waits at its gate and the second has not started, so the queued
    // call must not depend on the queue object.
    queue.reset();
    first.gate.open();
    EXPECT_EQ(waitForTask(std::move(a)), 10);
    EXPECT_EQ(waitForTask(std::move(b)), 20);
}
