/*
 * Checks how a controller runs asynchronous actions: its state is loading while an action runs,
 * and each caller gets its own success or failure as an outcome instead of an exception. Gates
 * hold actions in mid-run, so the tests can inspect the state meanwhile, choose which action
 * finishes first, or destroy the container before the action ends.
 */
#include "framework/state/controller.h"

#include "framework/async/wait_for_task.h"
#include "framework/state/notifier_provider.h"
#include "framework/state/provider_container.h"
#include "support/gate.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace tarvo;

namespace {

// Adds amounts to a running total once each gate opens; an amount below zero fails.
class TotalController : public Controller<int> {
public:
    // The first function does the work and the second turns its result into the new state. The
    // outcome carries the amount while the state carries the total: adding 4 and then 3 gives the
    // outcome 3 and the state 7. The gate is held by reference and must outlive the action.
    QCoro::Task<ActionOutcome<int>> add(test::Gate& gate, int amount) {
        return runAction([&gate, amount] { return delayed(gate, amount); },
                         [this](int added) { return total_ += added; });
    }
    QCoro::Task<ActionOutcome<>> refuseAtOnce() {
        // Without co_await or co_return this lambda is a plain function, so it throws before any
        // task exists. That must reach the caller as an outcome too.
        return runAction([]() -> QCoro::Task<void> { throw std::invalid_argument("refused before starting"); });
    }

private:
    // Static, so a suspended run uses no member of a controller that may be destroyed while it
    // waits.
    static QCoro::Task<int> delayed(test::Gate& gate, int amount) {
        co_await gate;
        if (amount < 0) throw std::runtime_error("negative");
        co_return amount;
    }
    int total_ = 0;
};

const NotifierProvider<TotalController> totalProvider;

class ControllerTest : public ::testing::Test {
protected:
    TotalController& controller() { return container.read(totalProvider.notifier()); }
    const AsyncValue<int>& state() { return container.read(totalProvider); }

    ProviderContainer container;
};

TEST_F(ControllerTest, LoadingWhileTheActionRunsThenItsResultAndItsOwnOutcome) {
    test::Gate gate;
    auto adding = controller().add(gate, 5);
    EXPECT_TRUE(state().isRefreshing());  // the value before stays
    EXPECT_EQ(state().value(), 0);
    gate.open();
    const ActionOutcome<int> outcome = waitForTask(std::move(adding));
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome.value(), 5);
    EXPECT_FALSE(state().isLoading());
    EXPECT_EQ(state().value(), 5);
}

TEST_F(ControllerTest, AFailureIsTheOutcomeAndTheStateKeepsTheLastValue) {
    test::Gate first, second;
    auto adding = controller().add(first, 4);
    first.open();
    ASSERT_TRUE(waitForTask(std::move(adding)));
    auto failing = controller().add(second, -1);
    second.open();
    const ActionOutcome<int> outcome = waitForTask(std::move(failing));
    EXPECT_FALSE(outcome);
    // An exception_ptr does not show its type, so it is rethrown to check it.
    EXPECT_THROW(std::rethrow_exception(outcome.error()), std::runtime_error);
    EXPECT_TRUE(state().hasError());
    EXPECT_EQ(state().value(), 4);

    const ActionOutcome<> refused = waitForTask(controller().refuseAtOnce());
    EXPECT_FALSE(refused);
    EXPECT_THROW(std::rethrow_exception(refused.error()), std::invalid_argument);
}

TEST_F(ControllerTest, EachCallerGetsItsOwnOutcomeWhileTheStateFollowsTheLastToFinish) {
    test::Gate slow, quick;
    // This action starts first but is held until the other has finished. The state becomes 3 and
    // then an error, following the order of finishing and not of starting.
    auto failingSlowly = controller().add(slow, -1);
    auto addingQuickly = controller().add(quick, 3);
    quick.open();
    const ActionOutcome<int> quickOutcome = waitForTask(std::move(addingQuickly));
    EXPECT_TRUE(quickOutcome);
    EXPECT_EQ(state().value(), 3);
    slow.open();
    const ActionOutcome<int> slowOutcome = waitForTask(std::move(failingSlowly));
    EXPECT_FALSE(slowOutcome);  // its own failure, not the other call's success
    EXPECT_TRUE(state().hasError());
}

}  // namespace

TEST(ControllerLifetimeTest, AnActionEndingAfterItsContainerStillGivesItsCallerTheOutcome) {
    // Tries both endings: 7 must arrive as a value and -1 as a failure, although no state is left
    // to update.
    for (const int amount : {7, -1}) {
        SCOPED_TRACE(amount);
        test::Gate gate;
        auto container = std::make_unique<ProviderContainer>();
        auto adding = container->read(totalProvider.notifier()).add(gate, amount);
        container.reset();  // the controller goes while its action waits
        gate.open();
        const ActionOutcome<int> outcome = waitForTask(std::move(adding));
        EXPECT_EQ(bool(outcome), amount > 0);
        if (outcome) EXPECT_EQ(outcome.value(), amount);
    }
}
