/*
 * Tries out a notifier whose state is changed by its own methods, using a small basket of items.
 * The test cell drives it from two sides: BasketNotifier::build() watches the cell, so a new value
 * empties the basket, and basketLimitProvider adds 2 to the cell to give the limit that add()
 * reads. A change passes from add() or keep() through setState() to the listeners. The count of
 * created notifiers is global, so the fixture resets it before each test.
 */
#include "framework/state/notifier_provider.h"
#include "framework/state/provider.h"

#include "framework/state/cell.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>
#include <memory>
#include <utility>
#include <vector>

using namespace tarvo;
using test::cellProvider;
using test::setCell;

namespace {
struct Basket {
    QStringList items;
    // Lets an unchanged basket be told from a new one, which is why keep() reaches no listener.
    bool operator==(const Basket&) const = default;
};

const Provider<int> basketLimitProvider([](Ref& ref) { return ref.watch(cellProvider) + 2; });

int basketsCreated = 0;

// Holds up to the limit another provider sets; the limit is read through its own Ref.
class BasketNotifier : public Notifier<Basket> {
public:
    BasketNotifier() { ++basketsCreated; }

    // Works on a copy, so the stored basket changes through setState() alone. At the limit it
    // returns before that call: with the cell at 0 the limit is 2, and a third item is dropped
    // silently.
    void add(const QString& item) {
        Basket next = state();
        if (next.items.size() >= ref().read(basketLimitProvider)) return;
        next.items.append(item);
        setState(std::move(next));
    }
    void keep() { setState(state()); }

protected:
    Basket build() override {
        ref().watch(cellProvider);  // a new cell value empties the basket
        return Basket{};
    }
};
const NotifierProvider<BasketNotifier> basketProvider;

// Stands in for BasketNotifier in a test: starts full.
class FullBasketNotifier : public BasketNotifier {
protected:
    // Does not call the base build(), so this basket does not watch the cell. Its two items
    // already meet the limit of 2 that add() reads while the cell is 0.
    Basket build() override { return Basket{{"bread", "milk"}}; }
};

class NotifierState : public ::testing::Test {
protected:
    void SetUp() override { basketsCreated = 0; }
    BasketNotifier& basket() { return container_.read(basketProvider.notifier()); }

    ProviderContainer container_;
};
}  // namespace

TEST_F(NotifierState, MethodsSetTheStateAndWatchersHearPreviousAndNext) {
    std::vector<std::pair<QStringList, QStringList>> changes;
    auto subscription = container_.listen(basketProvider, [&](const Basket& previous, const Basket& next) {
        changes.emplace_back(previous.items, next.items);
    });
    basket().add("bread");
    basket().add("milk");
    EXPECT_EQ(container_.read(basketProvider).items, (QStringList{"bread", "milk"}));
    EXPECT_EQ(changes,
              (std::vector<std::pair<QStringList, QStringList>>{{{}, {"bread"}}, {{"bread"}, {"bread", "milk"}}}));
}

TEST_F(NotifierState, SettingAnEqualStateNotifiesNobody) {
    int calls = 0;
    auto subscription = container_.listen(basketProvider, [&](const Basket&, const Basket&) { ++calls; });
    basket().add("bread");
    basket().keep();
    basket().add("milk");
    basket().add("tea");  // over the limit: the state stays as it is
    EXPECT_EQ(calls, 2);
}

TEST_F(NotifierState, TheNotifierReadsOtherProvidersThroughItsRef) {
    basket().add("a");
    basket().add("b");
    basket().add("c");
    EXPECT_EQ(container_.read(basketProvider).items.size(), 2);
}

TEST_F(NotifierState, AWatchedChangeRebuildsTheStateOnTheSameNotifier) {
    BasketNotifier& before = basket();
    before.add("bread");
    // With the cell at 5 the limit becomes 7, so of the eight items offered below, "h" is refused.
    setCell(container_, 5);
    EXPECT_TRUE(container_.read(basketProvider).items.isEmpty());
    EXPECT_EQ(&basket(), &before);
    EXPECT_EQ(basketsCreated, 1);
    for (const char* item : {"a", "b", "c", "d", "e", "f", "g", "h"}) basket().add(item);
    EXPECT_EQ(container_.read(basketProvider).items.size(), 7);  // the new limit, read afresh
}

TEST_F(NotifierState, AnOverrideSuppliesAnotherNotifier) {
    ProviderContainer container({basketProvider.overrideWith([] { return std::make_unique<FullBasketNotifier>(); })});
    EXPECT_EQ(container.read(basketProvider).items, (QStringList{"bread", "milk"}));
    container.read(basketProvider.notifier()).add("tea");  // the fake keeps the real methods
    EXPECT_EQ(container.read(basketProvider).items.size(), 2);
}
