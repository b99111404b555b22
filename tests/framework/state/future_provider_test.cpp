/*
 * Checks providers whose value comes from a coroutine: the loading, data and error states,
 * reloads, stale runs, awaiting the future, teardown, batches, release and peek. Each run of
 * loadedProvider registers itself in a list and waits at its gate, so a test ends runs by index in
 * whatever order it needs. tenfoldProvider awaits that future and shows how dependents rerun and
 * how waiting runs end. The state changes as soon as a run is finished, but those awaiting a
 * future are woken through the event loop, hence the waits on futures and on the dependent
 * provider.
 */
#include "framework/state/future_provider.h"
#include "framework/state/provider_error.h"

#include "framework/state/cell.h"
#include "support/gate.h"
#include "framework/async/wait_for_task.h"
#include "support/qt_printers.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

using namespace tarvo;
using test::Gate;

namespace {
// Every run of `loadedProvider` waits here until the test ends it with a value or an error.
struct PendingRun {
    Gate gate;
    std::optional<int> value;
    std::exception_ptr error;
};
// Ordered by start, so index 0 is the first run and the size counts the runs started. Entries are
// held by pointer because suspended runs keep references to them, which must stay valid when the
// vector grows.
std::vector<std::unique_ptr<PendingRun>> runs;

void finishRun(std::size_t index, int value) {
    // Set before the gate opens, because opening it resumes the run at once and the run then reads
    // the value.
    runs.at(index)->value = value;
    runs.at(index)->gate.open();
}
void failRun(std::size_t index, const char* message) {
    runs.at(index)->error = std::make_exception_ptr(std::runtime_error(message));
    runs.at(index)->gate.open();
}

const FutureProvider<int> loadedProvider([](Ref&) -> QCoro::Task<int> {
    PendingRun& run = *runs.emplace_back(std::make_unique<PendingRun>());
    co_await run.gate;
    if (run.error) std::rethrow_exception(run.error);
    // Relies on finishRun having set the value: opening the gate with neither value nor error
    // would dereference an empty optional.
    co_return *run.value;
});

int tenfoldRuns = 0;
int tenfoldRunsEnded = 0;
const FutureProvider<int> tenfoldProvider([](Ref& ref) -> QCoro::Task<int> {
    ++tenfoldRuns;
    // A local of the coroutine, destroyed when the run finishes and also when a suspended run is
    // destroyed, so the counter covers both endings.
    struct CountsItsEnd {
        ~CountsItsEnd() { ++tenfoldRunsEnded; }
    } end;
    // co_await binds tighter than the multiplication, so the awaited value is what gets
    // multiplied: 2 gives 20.
    co_return co_await ref.watch(loadedProvider.future()) * 10;
});

class FutureState : public ::testing::Test {
protected:
    void SetUp() override {
        // Drops the runs of the test before, whose container TearDown has already ended. Indexes
        // start at 0 again.
        runs.clear();
        tenfoldRuns = 0;
        tenfoldRunsEnded = 0;
    }
    void TearDown() override { container_.reset(); }

    ProviderContainer& container() { return *container_; }
    const AsyncValue<int>& loaded() { return container().read(loadedProvider); }

    // Held by pointer so that a test can end the container midway by resetting it.
    std::unique_ptr<ProviderContainer> container_ = std::make_unique<ProviderContainer>();
};
}  // namespace

TEST_F(FutureState, LoadsThenHoldsTheValue) {
    std::vector<AsyncValue<int>> seen;
    auto subscription = container().watch(loadedProvider, [&](const AsyncValue<int>& v) { seen.push_back(v); });
    EXPECT_TRUE(loaded().isLoading());
    EXPECT_FALSE(loaded().hasValue());
    finishRun(0, 7);
    EXPECT_EQ(loaded(), AsyncValue<int>::data(7));
    // The watch reports loading on subscribing and the data once run 0 ends.
    EXPECT_EQ(seen, (std::vector{AsyncValue<int>::loading(), AsyncValue<int>::data(7)}));
}

TEST_F(FutureState, AFailureBecomesAnErrorState) {
    struct Case {
        const char* name;
        FutureProvider<int>::Create create;
        QString message;
    };
    const Case cases[] = {
        {"thrown before any task exists", [](Ref&) -> QCoro::Task<int> { throw std::runtime_error("refused at once"); },
         "refused at once"},
        {"thrown by the task",
         [](Ref&) -> QCoro::Task<int> {
             throw std::runtime_error("refused in the task");
             // Not reached, but co_return makes this lambda a coroutine, so the exception is
             // stored in the task. The case before has none and throws out of the call itself.
             co_return 0;
         },
         "refused in the task"},
        {"not a std::exception",
         [](Ref&) -> QCoro::Task<int> {
             throw 42;
             co_return 0;
         },
         "Unknown error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProviderContainer container({loadedProvider.overrideWith(c.create)});
        const auto& state = container.read(loadedProvider);
        // None of these functions suspends, so the error is there as soon as read returns.
        EXPECT_FALSE(state.isLoading());
        EXPECT_TRUE(state.hasError());
        EXPECT_EQ(state.errorMessage(), c.message);
    }
}

TEST_F(FutureState, AReloadKeepsTheLastValueUntilItsOwnResultArrives) {
    EXPECT_TRUE(loaded().isLoading());
    finishRun(0, 7);
    container().invalidate(loadedProvider);
    // Nothing watches the provider, so this read is what starts run 1. Without it, failRun(1)
    // would find no such entry and runs.at would throw.
    EXPECT_TRUE(loaded().isRefreshing());
    EXPECT_EQ(loaded().value(), 7);
    failRun(1, "backend down");
    EXPECT_TRUE(loaded().hasError());
    EXPECT_EQ(loaded().value(), 7);  // still there to show next to the error
    container().invalidate(loadedProvider);
    EXPECT_TRUE(loaded().isRefreshing());
    finishRun(2, 8);
    EXPECT_EQ(loaded(), AsyncValue<int>::data(8));
}

TEST_F(FutureState, AnOvertakenRunNeverLands) {
    struct Case {
        const char* name;
        bool staleFinishesFirst;
    };
    for (const auto& c : {Case{"stale run ends first", true}, Case{"stale run ends last", false}}) {
        SCOPED_TRACE(c.name);
        // The indexes below count from 0 for each case, so runs of the case before must go.
        runs.clear();
        ProviderContainer container;
        std::vector<AsyncValue<int>> seen;
        auto subscription = container.watch(loadedProvider, [&](const AsyncValue<int>& v) { seen.push_back(v); });
        container.invalidate(loadedProvider);  // run 0 is now stale
        // The subscription makes invalidate start the new run at once, without another read.
        ASSERT_EQ(runs.size(), 2u);
        if (c.staleFinishesFirst) {
            finishRun(0, 1);
            EXPECT_TRUE(container.read(loadedProvider).isLoading());
            finishRun(1, 2);
        } else {
            finishRun(1, 2);
            finishRun(0, 1);
        }
        EXPECT_EQ(container.read(loadedProvider), AsyncValue<int>::data(2));
        // Going from loading to loading again adds no entry, and the stale 1 is absent whichever
        // run ends first.
        EXPECT_EQ(seen, (std::vector{AsyncValue<int>::loading(), AsyncValue<int>::data(2)}));
    }
}

TEST_F(FutureState, TheFutureGivesTheValueOfTheLatestRun) {
    // Taken while run 0 is current, yet it must give 2, the value of run 1, just as the second
    // future does.
    auto first = container().read(loadedProvider.future());
    container().invalidate(loadedProvider);
    auto second = container().read(loadedProvider.future());
    finishRun(0, 1);  // stale: the waiters go on waiting
    finishRun(1, 2);
    ASSERT_TRUE(waitUntil([&] { return first.isReady() && second.isReady(); }));
    EXPECT_EQ(waitForTask(std::move(first)), 2);
    EXPECT_EQ(waitForTask(std::move(second)), 2);
    EXPECT_EQ(waitForTask(container().read(loadedProvider.future())), 2);  // already loaded: at once
}

TEST_F(FutureState, TheFutureRethrowsTheRunsError) {
    auto value = container().read(loadedProvider.future());
    failRun(0, "backend down");
    ASSERT_TRUE(waitUntil([&] { return value.isReady(); }));
    EXPECT_THROW(
        {
            try {
                // The message is checked in the handler and the exception is then rethrown, so
                // that EXPECT_THROW can check its type as well.
                waitForTask(std::move(value));
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "backend down");
                throw;
            }
        },
        std::runtime_error);
}

TEST_F(FutureState, TheFutureFailsWhenTheContainerEndsFirst) {
    auto value = container().read(loadedProvider.future());
    container_.reset();
    ASSERT_TRUE(waitUntil([&] { return value.isReady(); }));
    EXPECT_THROW(waitForTask(std::move(value)), ProviderError);
    finishRun(0, 1);  // the orphaned run ends without anything to land in
}

// As at the program's end, when the process container goes after the last turn of the event loop: the reads
// still waiting, and the runs they wait in, end with it instead of staying suspended for ever.
TEST_F(FutureState, ATeardownWithoutEventLoopEndsTheReadsStillWaiting) {
    auto value = container().read(tenfoldProvider.future());  // its run waits on loadedProvider's
    detail::tearDownWithoutEventLoop([&] { container_.reset(); });
    // Checked without waiting, since the teardown itself has to complete the future and no event
    // loop turn will follow.
    ASSERT_TRUE(value.isReady());
    EXPECT_THROW(waitForTask(std::move(value)), ProviderError);
    // The provider's container is gone by now, so the run is resumed with no state to update.
    finishRun(0, 1);
}

// A value that lands just before the end has its waiters' wake queued for a turn that never comes.
TEST_F(FutureState, ATeardownWithoutEventLoopAlsoEndsTheRunsWhoseWakeWasQueued) {
    auto value = container().read(tenfoldProvider.future());
    finishRun(0, 1);
    // Shows that finishRun has not resumed the dependent run yet; its wake is still queued when
    // the teardown begins.
    ASSERT_EQ(tenfoldRunsEnded, 0);
    detail::tearDownWithoutEventLoop([&] { container_.reset(); });
    EXPECT_EQ(tenfoldRunsEnded, 1);
    ASSERT_TRUE(value.isReady());
    EXPECT_THROW(waitForTask(std::move(value)), ProviderError);
}

TEST_F(FutureState, WatchingAFutureRerunsOnlyWhenItRunsAgain) {
    // The watch keeps tenfoldProvider observed, so it reruns when its dependency is invalidated
    // and does not wait for a read.
    auto subscription = container().watch(tenfoldProvider, [](const AsyncValue<int>&) {});
    const auto tenfoldSettled = [&] { return !container().read(tenfoldProvider).isLoading(); };
    finishRun(0, 2);
    ASSERT_TRUE(waitUntil(tenfoldSettled));
    EXPECT_EQ(container().read(tenfoldProvider), AsyncValue<int>::data(20));
    container().invalidate(loadedProvider);
    EXPECT_TRUE(container().read(tenfoldProvider).isRefreshing());
    finishRun(1, 3);
    ASSERT_TRUE(waitUntil(tenfoldSettled));
    EXPECT_EQ(container().read(tenfoldProvider), AsyncValue<int>::data(30));
    // One run from the watch and one from the invalidation. The arrival of 2 and then of 3 resumes
    // a waiting run instead of starting another.
    EXPECT_EQ(tenfoldRuns, 2);  // not again when a value arrived
}

TEST_F(FutureState, AnOverrideWithAValueIsLoadedAtOnce) {
    ProviderContainer container({loadedProvider.overrideWithValue(5)});
    EXPECT_EQ(container.read(loadedProvider), AsyncValue<int>::data(5));
    // The overridden value is ready, so the dependent run finishes within this read: 5 times ten.
    EXPECT_EQ(container.read(tenfoldProvider), AsyncValue<int>::data(50));
    EXPECT_TRUE(runs.empty());
}

TEST_F(FutureState, InvalidatedInOneBatchBesideWhatItWatchesAProviderRunsOnce) {
    auto subscription = container().watch(tenfoldProvider, [](const AsyncValue<int>&) {});
    finishRun(0, 2);
    ASSERT_TRUE(waitUntil([&] { return !container().read(tenfoldProvider).isLoading(); }));
    container().invalidate(tenfoldProvider);
    container().invalidate(loadedProvider);
    // Run 1 came from the watch, run 2 from invalidating the provider itself, and run 3 from the
    // new run of loadedProvider that it depends on.
    EXPECT_EQ(tenfoldRuns, 3) << "one after the other: the dependent runs for each";
    EXPECT_EQ(runs.size(), 2u);

    container().batch([&] {
        container().invalidate(tenfoldProvider);
        container().invalidate(loadedProvider);
        EXPECT_EQ(tenfoldRuns, 3) << "nothing runs while the batch is open";
    });
    // Closing the batch costs each provider one run: tenfoldRuns goes from 3 to 4 and the list of
    // runs from 2 to 3.
    EXPECT_EQ(tenfoldRuns, 4);
    EXPECT_EQ(runs.size(), 3u);
    // The batch started run 2, so run 1 is stale and its value is ignored. The result is 4 times
    // ten.
    finishRun(1, 1);
    finishRun(2, 4);
    ASSERT_TRUE(waitUntil([&] { return !container().read(tenfoldProvider).isLoading(); }));
    EXPECT_EQ(container().read(tenfoldProvider), AsyncValue<int>::data(40));
}

TEST_F(FutureState, AReleasedProviderEndsItsRunUnlessSomethingStillObservesOrAwaitsIt) {
    // Gives 1 if the run still counts after its wait and 0 if a release ended it meanwhile.
    const FutureProvider<int> asksIfCurrent([](Ref& ref) -> QCoro::Task<int> {
        co_await ref.watch(loadedProvider.future());
        co_return ref.isCurrent() ? 1 : 0;
    });
    {
        auto shown = container().watch(asksIfCurrent, [](const AsyncValue<int>&) {});
        container().release(asksIfCurrent);  // still watched: left as it is
        auto awaited = container().read(asksIfCurrent.future());
        // Drops the subscription, which leaves the awaited future as the one thing that keeps the
        // run from being released.
        shown = {};
        container().release(asksIfCurrent);  // still awaited
        finishRun(0, 5);
        ASSERT_TRUE(waitUntil([&] { return awaited.isReady(); }));
        EXPECT_EQ(waitForTask(std::move(awaited)), 1);
    }
    // Receives a copy of the Ref, so that the test can ask whether the run is current after it has
    // finished. Each new run overwrites it.
    std::optional<Ref> run;
    const FutureProvider<int> keepsItsRef([&run](Ref& ref) -> QCoro::Task<int> {
        run = ref;
        co_return 2;
    });
    {
        auto shown = container().watch(keepsItsRef, [](const AsyncValue<int>&) {});
    }
    // The end of the last subscription does not end the run by itself; the release below does.
    ASSERT_TRUE(run && run->isCurrent());
    container().release(keepsItsRef);  // left: its run stops counting, the next read builds afresh
    EXPECT_FALSE(run->isCurrent());
    EXPECT_EQ(waitForTask(container().read(keepsItsRef.future())), 2);
    // The read above ran the function again and stored a new Ref, so this asks about the new run
    // and not the released one.
    EXPECT_TRUE(run->isCurrent());
}

TEST_F(FutureState, APeekGivesTheStateHeldAndNeverStartsARun) {
    // A provider that was never read has no state to show, so peek gives null and starts nothing.
    EXPECT_EQ(container().peek(loadedProvider), nullptr);
    EXPECT_TRUE(runs.empty());
    auto value = container().read(loadedProvider.future());
    ASSERT_NE(container().peek(loadedProvider), nullptr);
    EXPECT_TRUE(container().peek(loadedProvider)->isLoading());
    finishRun(0, 4);
    ASSERT_TRUE(waitUntil([&] { return value.isReady(); }));
    container().invalidate(loadedProvider);  // nothing observes it: out of date, not rebuilt
    // The state is still plain data and not refreshing, because a reload begins only with a read
    // or an observer.
    EXPECT_EQ(*container().peek(loadedProvider), AsyncValue<int>::data(4));
    EXPECT_EQ(runs.size(), 1u);
}
