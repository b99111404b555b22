/*
 * Checks that oneRunPerTurn() turns a burst of changes into one request. The provider followedRead
 * watches the cell, waits in oneRunPerTurn() and then raises the send count, so the count shows
 * how many runs got past the wait. The tests change the cell or drop the container, let the event
 * loop turn, and then look at the count.
 */
#include "framework/state/one_run_per_turn.h"

#include "framework/state/cell.h"
#include "framework/state/future_provider.h"
#include "framework/state/provider_container.h"
#include "support/qt_printers.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>

using namespace tarvo;
using test::cellProvider;
using test::setCell;

namespace {

int sends = 0;

// A read that follows the cell and counts the requests it would send.
const FutureProvider<int> followedRead([](Ref& ref) -> QCoro::Task<int> {
    // Watched before the first suspension, so a run that is overtaken while it waits has already
    // tied the read to the cell.
    const int cell = ref.watch(cellProvider);
    co_await oneRunPerTurn(ref);
    ++sends;
    co_return cell;
});

}  // namespace

TEST(OneRunPerTurn, ABurstOfChangesInOneTurnSendsOnceWithTheLastStateAndALaterChangeSendsAgain) {
    sends = 0;
    ProviderContainer container;
    auto watched = container.watch(followedRead, [](const AsyncValue<int>&) {});
    ASSERT_TRUE(waitUntil([&] { return container.read(followedRead).hasValue(); }));
    EXPECT_EQ(sends, 1);

    for (int bump = 1; bump <= 100; ++bump) setCell(container, bump);
    EXPECT_EQ(sends, 1);  // nothing is sent within the turn of the burst
    ASSERT_TRUE(waitUntil([&] {
        const AsyncValue<int>& read = container.read(followedRead);
        // Asking for 100 as well as for the end of loading keeps the wait from ending on the
        // earlier value 0.
        return !read.isLoading() && read.hasValue() && read.value() == 100;
    }));
    EXPECT_EQ(sends, 2);
    EXPECT_FALSE(container.read(followedRead).hasError());  // the overtaken runs leave no error behind

    setCell(container, 101);
    ASSERT_TRUE(waitUntil([&] { return container.read(followedRead).hasValue() && container.read(followedRead).value() == 101; }));
    EXPECT_EQ(sends, 3);
}

TEST(OneRunPerTurn, AContainerGoneBeforeTheNextTurnSendsNothing) {
    sends = 0;
    {
        // The block ends the subscription and then the container before the event loop gets a turn
        // to resume the first run.
        ProviderContainer container;
        auto watched = container.watch(followedRead, [](const AsyncValue<int>&) {});
    }
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(sends, 0);
}
