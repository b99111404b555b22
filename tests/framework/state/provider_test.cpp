/*
 * Pins down when computed providers build, whom they notify and when their resources are released.
 * Most tests set the cell, which starts at 0, and compare the build counters, the logged events or
 * the values a watcher saw. The providers are global constants, while their states belong to a
 * container, so each test gets fresh states from its own container. The counters, events and kept
 * Refs are global too and must be cleared by the fixture. A provider with a watcher rebuilds on a
 * change; one without waits for its next read.
 */
#include "framework/state/provider.h"
#include "framework/state/provider_error.h"

#include "framework/state/cell.h"
#include "support/warning_capture.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>
#include <stdexcept>
#include <utility>
#include <vector>

using namespace tarvo;
using test::cellProvider;
using test::setCell;

namespace {
// Counts how often each factory ran, which shows needless rebuilds that the values alone would
// hide.
struct Builds {
    int doubled = 0, left = 0, right = 0, sum = 0, skew = 0, positive = 0, label = 0;
} builds;
QStringList events;

const Provider<int> doubledProvider([](Ref& ref) {
    ++builds.doubled;
    return ref.watch(cellProvider) * 2;
});

// A diamond: sum watches left and right, which both watch the cell.
const Provider<int> leftProvider([](Ref& ref) {
    ++builds.left;
    return ref.watch(cellProvider) + 1;
});
const Provider<int> rightProvider([](Ref& ref) {
    ++builds.right;
    return ref.watch(cellProvider) + 2;
});
// With the cell at 0 the sum is 1 + 2 = 3; at 1 it is 2 + 3 = 5. A rebuild after only one side had
// changed would show up as a 4.
const Provider<int> sumProvider([](Ref& ref) {
    ++builds.sum;
    return ref.watch(leftProvider) + ref.watch(rightProvider);
});

// Watches the cell before the sum, so it hears of a cell change before the sum is up to date.
const Provider<int> skewProvider([](Ref& ref) {
    ++builds.skew;
    return ref.watch(cellProvider) + ref.watch(sumProvider);
});

// Sets the cell while it builds.
const Provider<int> resettingProvider([](Ref& ref) {
    // Uses read() and not watch(), so the build does not depend on the cell it changes.
    ref.read(cellProvider.notifier()).set(7);
    return 1;
});

const Provider<bool> positiveProvider([](Ref& ref) {
    ++builds.positive;
    return ref.watch(cellProvider) > 0;
});
const Provider<QString> labelProvider([](Ref& ref) {
    ++builds.label;
    return ref.watch(positiveProvider) ? u"positive"_s : u"not positive"_s;
});

struct Opaque {  // no ==
    int value;
};
// The division gives equal contents for cell values 0 to 9, so a watcher called within that range
// shows that contents were not compared.
const Provider<Opaque> opaqueProvider([](Ref& ref) { return Opaque{ref.watch(cellProvider) / 10}; });

const Provider<int> checkedProvider([](Ref& ref) {
    const int value = ref.watch(cellProvider);
    if (value < 0) throw std::invalid_argument("negative");
    return value;
});
// Catches nothing: an error from checkedProvider comes out of watch() and becomes this provider's
// error too.
const Provider<int> checkedPlusOneProvider([](Ref& ref) { return ref.watch(checkedProvider) + 1; });

const Provider<int> selfProvider([](Ref& ref) { return ref.watch(selfProvider) + 1; });
// Declared ahead of its definition so that pingProvider's factory can name it; the two then watch
// each other.
extern const Provider<int> pongProvider;
const Provider<int> pingProvider([](Ref& ref) { return ref.watch(pongProvider) + 1; });
const Provider<int> pongProvider([](Ref& ref) { return ref.watch(pingProvider) + 1; });

// Logs its onDispose callbacks: two of its own and, through `disposedTail`, its dependency's.
const Provider<int> disposedHeadProvider([](Ref& ref) {
    const int value = ref.watch(cellProvider);
    events.append(u"build head %1"_s.arg(value));
    // Captures the value by copy, as the callback runs after the factory has returned and its
    // locals are gone.
    ref.onDispose([value] { events.append(u"dispose head %1 first"_s.arg(value)); });
    ref.onDispose([value] { events.append(u"dispose head %1 second"_s.arg(value)); });
    return value;
});
const Provider<int> disposedTailProvider([](Ref& ref) {
    // Registered before the dependency is watched, yet at the container's end it still runs ahead
    // of the head's callbacks.
    ref.onDispose([] { events.append("dispose tail"); });
    return ref.watch(disposedHeadProvider);
});

const Provider<int> listeningProvider([](Ref& ref) {
    // Unlike watch() on a container, this makes no call with the present value: two builds leave
    // no event until the cell changes.
    ref.listen(cellProvider,
               [](int previous, int next) { events.append(u"%1 -> %2"_s.arg(previous).arg(next)); });
    return 0;
});

const Provider<QString> greetingProvider([](Ref&) { return u"hello"_s; });
const Provider<QString> shoutProvider([](Ref& ref) { return ref.watch(greetingProvider).toUpper() + "!"; });

std::vector<Ref> keptRefs;
const Provider<int> refKeepingProvider([](Ref& ref) {
    // Stores a copy, so a test can use the Ref after the factory has returned.
    keptRefs.push_back(ref);
    return ref.watch(cellProvider);
});

class ComputedProvider : public ::testing::Test {
protected:
    void SetUp() override {
        builds = {};
        events.clear();
        keptRefs.clear();
    }
    // Runs before the fixture's container is destroyed, so no kept Ref outlives the container it
    // came from.
    void TearDown() override { keptRefs.clear(); }

    ProviderContainer container_;
};
}  // namespace

TEST_F(ComputedProvider, BuildsOnFirstReadAndThenKeepsItsValue) {
    EXPECT_EQ(builds.doubled, 0);
    setCell(container_, 4);
    EXPECT_EQ(builds.doubled, 0);  // nobody read it yet
    EXPECT_EQ(container_.read(doubledProvider), 8);
    EXPECT_EQ(container_.read(doubledProvider), 8);
    EXPECT_EQ(builds.doubled, 1);
}

TEST_F(ComputedProvider, RecomputesWhenAWatchedProviderChanges) {
    std::vector<int> seen;
    auto subscription = container_.watch(doubledProvider, [&](int v) { seen.push_back(v); });
    setCell(container_, 3);
    setCell(container_, 5);
    // The first value comes from watch() itself, which calls back at once with 0; the two changes
    // add 6 and 10. That makes three builds.
    EXPECT_EQ(seen, (std::vector<int>{0, 6, 10}));
    EXPECT_EQ(builds.doubled, 3);
}

TEST_F(ComputedProvider, AnUnobservedProviderRecomputesOnlyWhenReadAgain) {
    EXPECT_EQ(container_.read(doubledProvider), 0);
    setCell(container_, 1);
    // Neither change builds anything as nobody watches. The read below builds once, from the
    // latest cell value: 2 * 2 = 4.
    setCell(container_, 2);
    EXPECT_EQ(builds.doubled, 1);
    EXPECT_EQ(container_.read(doubledProvider), 4);
    EXPECT_EQ(builds.doubled, 2);
}

TEST_F(ComputedProvider, RecomputesOncePerChangeHoweverManyReadIt) {
    std::vector<int> first, second, sums;
    // Subscribed first on purpose: it watches the cell directly and also through the sum, the
    // order most likely to build it twice or with an old sum.
    auto skew = container_.watch(skewProvider, [](int) {});  // first to hear of the cell
    auto a = container_.watch(doubledProvider, [&](int v) { first.push_back(v); });
    auto b = container_.watch(doubledProvider, [&](int v) { second.push_back(v); });
    auto c = container_.watch(sumProvider, [&](int v) { sums.push_back(v); });
    // Each counter goes from 1, the first build, to 2. The second watcher of doubledProvider adds
    // no build of its own.
    setCell(container_, 1);
    EXPECT_EQ(builds.doubled, 2);
    EXPECT_EQ(builds.left, 2);
    EXPECT_EQ(builds.right, 2);
    EXPECT_EQ(builds.sum, 2);   // once, though both its dependencies changed
    EXPECT_EQ(builds.skew, 2);  // once, though it heard of the cell before the sum was rebuilt
    EXPECT_EQ(first, (std::vector<int>{0, 2}));
    EXPECT_EQ(second, (std::vector<int>{0, 2}));
    EXPECT_EQ(sums, (std::vector<int>{3, 5}));
}

TEST_F(ComputedProvider, AStateSetDuringABuildReachesWatchersOnceThatBuildEnds) {
    test::WarningCapture warnings;
    std::vector<int> seen;
    auto subscription = container_.listen(doubledProvider, [&](int, int next) {
        // The build sets the cell to 7, so doubledProvider gives 14, and the finished
        // resettingProvider adds 1 to make 15. The listener can read that provider only because it
        // is called after the build.
        seen.push_back(next + container_.read(resettingProvider));  // would be a cycle mid-build
    });
    EXPECT_EQ(container_.read(resettingProvider), 1);
    EXPECT_EQ(seen, std::vector<int>{15});
    EXPECT_TRUE(warnings.warnings().isEmpty());
}

TEST_F(ComputedProvider, AnEqualStateNotifiesNobody) {
    std::vector<QString> labels;
    auto subscription = container_.watch(labelProvider, [&](const QString& v) { labels.push_back(v); });
    setCell(container_, 1);
    setCell(container_, 2);  // still positive: the label is not recomputed
    setCell(container_, 2);  // the same cell value: nothing recomputes
    // Built for the cell values 0, 1 and 2. The label is built for false and for the first true;
    // the second true equals the first and stops there.
    EXPECT_EQ(builds.positive, 3);
    EXPECT_EQ(builds.label, 2);
    EXPECT_EQ(labels, (std::vector<QString>{"not positive", "positive"}));
}

TEST_F(ComputedProvider, AStateWithoutEqualityNotifiesOnEveryNewValue) {
    int calls = 0;
    auto subscription = container_.watch(opaqueProvider, [&](const Opaque&) { ++calls; });
    setCell(container_, 1);  // 1 / 10 is the same 0, but it cannot be compared
    setCell(container_, 2);
    // One call on subscribing and one for each change.
    EXPECT_EQ(calls, 3);
}

TEST_F(ComputedProvider, AFactoryErrorIsRethrownToReadersAndDependentsUntilItRecovers) {
    std::vector<int> seen;
    auto subscription = container_.watch(checkedPlusOneProvider, [&](int v) { seen.push_back(v); });
    setCell(container_, -1);
    // The error is kept as the provider's result and thrown to whoever reads it, while the watcher
    // is not called. Once the cell is 4, the dependent recovers to 4 + 1 = 5.
    EXPECT_THROW(container_.read(checkedProvider), std::invalid_argument);
    EXPECT_THROW(container_.read(checkedPlusOneProvider), std::invalid_argument);
    setCell(container_, 4);
    EXPECT_EQ(container_.read(checkedPlusOneProvider), 5);
    EXPECT_EQ(seen, (std::vector<int>{1, 5}));  // values only, the recovery included
}

TEST_F(ComputedProvider, AProviderThatWatchesItselfFailsInsteadOfLooping) {
    // Covers a cycle of one provider and a cycle of two. Each gets a new container, so the first
    // failure leaves nothing behind for the second.
    for (const Provider<int>* provider : {&selfProvider, &pingProvider}) {
        ProviderContainer container;
        EXPECT_THROW(container.read(*provider), ProviderError);
    }
}

TEST_F(ComputedProvider, InvalidateRebuildsAnObservedProviderAtOnceAndAnotherOnItsNextRead) {
    EXPECT_EQ(container_.read(doubledProvider), 0);
    // Nobody watches yet, so the old value is merely dropped and the count stays at 1 until the
    // next read.
    container_.invalidate(doubledProvider);
    EXPECT_EQ(builds.doubled, 1);
    EXPECT_EQ(container_.read(doubledProvider), 0);
    EXPECT_EQ(builds.doubled, 2);

    int calls = 0;
    // Calls back at once with the value already built, so the count of builds stays at 2 until the
    // provider is invalidated.
    auto subscription = container_.watch(doubledProvider, [&](int) { ++calls; });
    container_.invalidate(doubledProvider);
    EXPECT_EQ(builds.doubled, 3);
    EXPECT_EQ(calls, 1);  // rebuilt to an equal value: only the first call
}

TEST_F(ComputedProvider, OnDisposeRunsInOrderBeforeARebuildAndDependentsFirstAtTheEnd) {
    {
        // Lives in an inner block so that its destruction, and the callbacks that it runs, can be
        // checked afterwards.
        ProviderContainer container;
        EXPECT_EQ(container.read(disposedTailProvider), 0);
        setCell(container, 1);
        // This read brings the chain up to date from the bottom: the head disposes of its old
        // build and builds 1, and only then, as its value changed, the tail is disposed of and
        // rebuilt.
        EXPECT_EQ(container.read(disposedTailProvider), 1);
        EXPECT_EQ(events, (QStringList{"build head 0", "dispose head 0 first", "dispose head 0 second", "build head 1",
                                       "dispose tail"}));
        events.clear();
    }
    EXPECT_EQ(events, (QStringList{"dispose tail", "dispose head 1 first", "dispose head 1 second"}));
}

TEST_F(ComputedProvider, ListenHearsPreviousAndNextOfEachChange) {
    std::vector<std::pair<int, int>> changes;
    auto subscription =
        container_.listen(cellProvider, [&](int previous, int next) { changes.emplace_back(previous, next); });
    setCell(container_, 5);
    // Equal to the current value, so no pair {5, 5} is recorded.
    setCell(container_, 5);
    setCell(container_, 7);
    subscription.close();
    setCell(container_, 9);
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{0, 5}, {5, 7}}));
    EXPECT_FALSE(subscription.active());
}

TEST_F(ComputedProvider, AListenerAddedInABuildEndsWithThatBuild) {
    EXPECT_EQ(container_.read(listeningProvider), 0);
    // Ends the first build and its listener; the read below builds again and adds a new one. If
    // both were alive, the change would be logged twice.
    container_.invalidate(listeningProvider);
    EXPECT_EQ(container_.read(listeningProvider), 0);
    setCell(container_, 3);
    EXPECT_EQ(events, QStringList{"0 -> 3"});  // once: the first build's listener is gone
}

TEST_F(ComputedProvider, AThrowingListenerIsLoggedAndTheOthersStillHear) {
    test::WarningCapture warnings;
    int calls = 0;
    // Subscribed before the counting listener, so the failure comes first and would cut the other
    // off if it were not caught.
    auto throwing = container_.listen(cellProvider, [](int, int) { throw std::runtime_error("listener broke"); });
    auto counting = container_.listen(cellProvider, [&](int, int) { ++calls; });
    setCell(container_, 1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(warnings.warnings(), QStringList{"A provider listener failed: listener broke"});
}

TEST_F(ComputedProvider, ARefStopsWorkingOnceItsBuildIsOver) {
    EXPECT_EQ(container_.read(refKeepingProvider), 0);
    container_.invalidate(refKeepingProvider);
    EXPECT_EQ(container_.read(refKeepingProvider), 0);
    ASSERT_EQ(keptRefs.size(), 2u);
    // This Ref belongs to the build that was invalidated and replaced.
    EXPECT_THROW(keptRefs[0].read(doubledProvider), ProviderError);
    // The second Ref still works although its factory has returned: a build is over when it is
    // replaced, not when the factory ends.
    EXPECT_EQ(keptRefs[1].read(doubledProvider), 0);
    bool ran = false;
    keptRefs[0].onDispose([&] { ran = true; });
    EXPECT_TRUE(ran);  // nothing is left to dispose later, so it runs at once
}

TEST(ProviderOverrides, ReplaceAProviderInTheirContainerOnly) {
    struct Case {
        const char* name;
        ProviderOverride override;
    };
    const Case cases[] = {
        {"with a value", greetingProvider.overrideWithValue("salaam")},
        {"with a factory", greetingProvider.overrideWith([](Ref&) { return u"salaam"_s; })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the greeting is overridden. The shout is built by its own factory, and the plain
        // container beside it shows that the override does not leak.
        ProviderContainer overridden({c.override});
        ProviderContainer plain;
        EXPECT_EQ(overridden.read(shoutProvider), "SALAAM!");  // dependents see the override
        EXPECT_EQ(plain.read(shoutProvider), "HELLO!");
    }
}

TEST(ProviderOverrides, OverridingAProviderTwiceIsRefused) {
    // The clash is found while the container is being constructed, before anything is read.
    EXPECT_THROW(ProviderContainer({greetingProvider.overrideWithValue("a"), greetingProvider.overrideWithValue("b")}),
                 ProviderError);
}
