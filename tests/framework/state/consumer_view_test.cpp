/*
 * Checks how widgets and plain consumers subscribe to providers: a watch reports the current value
 * and then changes, a listen reports changes only, and both end with the object that made them.
 * The test view records what its callbacks receive and keeps a registry of living views. The
 * fixture's scope supplies the container that views find by themselves, and a build counter shows
 * whether the provider was recomputed.
 */
#include "framework/state/consumer_view.h"
#include "framework/state/provider.h"

#include "framework/state/cell.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <QtCore/QPointer>
#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

using namespace tarvo;
using test::cellProvider;
using test::setCell;

namespace {
int doubledBuilds = 0;
const Provider<int> doubledCellProvider([](Ref& ref) {
    ++doubledBuilds;
    return ref.watch(cellProvider) * 2;
});

// Shows the doubled cell and, when asked, runs something else from the same callback. Counts calls that
// reach a view after its destruction, telling them apart by address alone.
class DoubledView : public ConsumerView {
public:
    explicit DoubledView(std::function<void(int)> alsoOnValue = {}) : alsoOnValue_(std::move(alsoOnValue)) {
        // Must come before watch, which calls back at once: that first call would otherwise not
        // find the view and would count as a call after destruction.
        live().insert(this);
        watch(doubledCellProvider, [this](int value) {
            // Looks up the address without touching a member, since reading shown on a destroyed
            // view would be undefined. The counter is static and so outlives the view.
            if (!live().contains(this)) return void(++callsAfterDestruction);
            shown.push_back(value);
            if (alsoOnValue_) alsoOnValue_(value);
        });
        listen(cellProvider, [this](int previous, int next) {
            if (!live().contains(this)) return void(++callsAfterDestruction);
            changes.emplace_back(previous, next);
        });
    }
    // The address is removed before the base class destructor runs, so a callback arriving during
    // that step is counted too.
    ~DoubledView() override { live().erase(this); }

    static std::set<const DoubledView*>& live() {
        static std::set<const DoubledView*> views;
        return views;
    }
    static inline int callsAfterDestruction = 0;

    int readCell() const { return read(cellProvider); }
    ProviderContainer& usedContainer() const { return container(); }

    std::vector<int> shown;
    std::vector<std::pair<int, int>> changes;

private:
    std::function<void(int)> alsoOnValue_;
};

class ConsumerViews : public ::testing::Test {
protected:
    // Both counters are shared by the whole process and would otherwise carry over from the test
    // before.
    void SetUp() override {
        doubledBuilds = 0;
        DoubledView::callsAfterDestruction = 0;
    }
    ProviderScope scope_;
    ProviderContainer& container() { return scope_.container(); }
};
}  // namespace

TEST_F(ConsumerViews, AWatchShowsTheCurrentValueAtOnceAndEveryChange) {
    setCell(container(), 1);
    DoubledView view;
    setCell(container(), 2);
    setCell(container(), 2);
    setCell(container(), 3);
    // The first 2 is the cell's 1 doubled, reported on subscribing. Setting 2 again changes
    // nothing and adds no entry.
    EXPECT_EQ(view.shown, (std::vector<int>{2, 4, 6}));
    EXPECT_EQ(view.changes, (std::vector<std::pair<int, int>>{{1, 2}, {2, 3}}));
    EXPECT_EQ(view.readCell(), 3);
}

TEST_F(ConsumerViews, ADestroyedViewHearsNothingAndStopsObserving) {
    auto* view = new DoubledView;
    setCell(container(), 1);
    EXPECT_EQ(view->shown, (std::vector<int>{0, 2}));
    delete view;
    setCell(container(), 2);
    EXPECT_EQ(DoubledView::callsAfterDestruction, 0);
    // One build came from subscribing and one from setting 1; setting 2 after the delete adds
    // none.
    EXPECT_EQ(doubledBuilds, 2);  // nobody observes the provider any more, so it waits for a read
    EXPECT_EQ(container().read(doubledCellProvider), 4);
}

TEST_F(ConsumerViews, AViewDestroyedDuringANotificationPassIsNotCalledLater) {
    std::unique_ptr<DoubledView> later;
    QPointer<DoubledView> watched;
    // The first call passes 0, so the reset happens only once the cell becomes 1 and its double 2.
    // This view subscribes before the second one and is therefore told first.
    DoubledView first([&](int value) {
        if (value == 2) later.reset();  // the second view is due next in this same pass
    });
    later = std::make_unique<DoubledView>();
    watched = later.get();
    setCell(container(), 1);
    EXPECT_TRUE(watched.isNull());
    EXPECT_EQ(DoubledView::callsAfterDestruction, 0);
    EXPECT_EQ(first.shown, (std::vector<int>{0, 2}));
}

TEST_F(ConsumerViews, ViewsUseTheInnermostScopesContainer) {
    EXPECT_EQ(&rootContainer(), &container());
    {
        ProviderScope inner({doubledCellProvider.overrideWithValue(40)});
        // Created while the inner scope exists, so it picks that container and shows the
        // override's 40 instead of the doubled cell.
        DoubledView view;
        EXPECT_EQ(&view.usedContainer(), &inner.container());
        EXPECT_EQ(view.shown, std::vector<int>{40});
    }
    EXPECT_EQ(&rootContainer(), &container());
}

TEST_F(ConsumerViews, AViewMayOutliveItsContainer) {
    std::unique_ptr<DoubledView> view;
    {
        ProviderScope inner;
        view = std::make_unique<DoubledView>();
    }
    view.reset();  // its subscriptions end quietly
}

TEST(Consumer, EndsItsSubscriptionsWithIt) {
    ProviderContainer container;
    std::vector<int> seen;
    {
        Consumer consumer(container);
        consumer.watch(cellProvider, [&](int value) { seen.push_back(value); });
        setCell(container, 1);
    }
    setCell(container, 2);
    EXPECT_EQ(seen, (std::vector<int>{0, 1}));
}
