/*
 * Exercises the notifier that holds the latest update check as provider state. The check is passed
 * in as a function, and gates decide when it finishes, so the tests control the order of events
 * without a network. A refresh returns its result to the caller and also stores it in the state,
 * and a timer repeats the check for as long as the container keeps the notifier alive.
 */
#include "core/providers/app_update_notifier.h"
#include "framework/async/wait_for_task.h"
#include "framework/state/provider_container.h"

#include "support/app_update_info_printer.h"
#include "support/gate.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace std::chrono_literals;

namespace tarvo {
namespace {

// Apart from the version the releases are identical, so comparing two of them comes down to which
// check supplied the value.
AppUpdateInfo availableRelease(const char* version) {
    AppUpdateInfo info;
    info.updateAvailable = true;
    info.latestVersion = QString::fromUtf8(version);
    info.latestBuild = 1;
    info.downloadUrl = u"https://example.com/setup.exe"_s;
    return info;
}

using test::afterGate;

// The co_return is never reached, but it makes this a coroutine. The exception then travels inside
// the task and appears when it is awaited; an ordinary function would throw at the call itself.
QCoro::Task<AppUpdateInfo> failingCheck() {
    throw std::runtime_error("check broke");
    co_return AppUpdateInfo();
}

// A container whose update notifier runs the given check, with a period long enough not to tick
// unless a test asks for a short one.
std::unique_ptr<ProviderContainer> containerWith(AppUpdateNotifier::Check check, std::chrono::milliseconds period = 1h) {
    return std::make_unique<ProviderContainer>(std::vector<ProviderOverride>{appUpdateProvider.overrideWith(
        [check, period] { return std::make_unique<AppUpdateNotifier>(check, period); })});
}

TEST(AppUpdateNotifier, StartsWithNoUpdateAndKeepsEachCheckResult) {
    test::Gate open;
    open.open();
    const AppUpdateInfo offered = availableRelease("1.3.0");
    auto container = containerWith([&open, offered] { return afterGate(open, offered); });
    EXPECT_EQ(container->read(appUpdateProvider), AsyncValue<AppUpdateInfo>::data(AppUpdateInfo::noUpdate()));

    const AppUpdateInfo result = waitForTask(container->read(appUpdateProvider.notifier()).refresh());
    EXPECT_EQ(result, offered);
    EXPECT_EQ(container->read(appUpdateProvider), AsyncValue<AppUpdateInfo>::data(offered));
}

// The caller gets a value and no exception, and checkFailed() tells it that the check broke. The
// error itself is kept in the state for whoever watches the provider.
TEST(AppUpdateNotifier, ACheckThatFailsLeavesItsErrorAndReportsAFailedCheck) {
    auto container = containerWith(failingCheck);
    const AppUpdateInfo result = waitForTask(container->read(appUpdateProvider.notifier()).refresh());
    EXPECT_EQ(result, AppUpdateInfo::noUpdate());
    EXPECT_TRUE(result.checkFailed());
    const auto& state = container->read(appUpdateProvider);
    EXPECT_TRUE(state.hasError());
    EXPECT_EQ(state.errorMessage(), u"check broke"_s);
}

// With a period of 1 ms the count reaches three without any refresh being called, so the timer
// alone drives the checks.
TEST(AppUpdateNotifier, ChecksAgainEveryPeriodWhileItLives) {
    int checks = 0;
    test::Gate open;
    open.open();
    auto container = containerWith(
        [&checks, &open] {
            ++checks;
            return afterGate(open, availableRelease("1.3.0"));
        },
        1ms);
    (void)container->read(appUpdateProvider);
    ASSERT_TRUE(waitUntil([&] { return checks >= 3; }));
    EXPECT_EQ(container->read(appUpdateProvider), AsyncValue<AppUpdateInfo>::data(availableRelease("1.3.0")));
    // Destroying the container ends the notifier. Running the event loop afterwards gives a
    // leftover timer the chance to fire, which would raise the count.
    container.reset();
    const int checksWhenGone = checks;
    QCoreApplication::processEvents();
    EXPECT_EQ(checks, checksWhenGone);
}

// Two refreshes overlap, and the counter gives the first one the first gate. The second finishes
// first and sets 1.3.0's successor, 1.4.0; the first then finishes and puts 1.3.0 back. The order
// of finishing counts, not the order of starting, while each caller still gets the result of its
// own check.
TEST(AppUpdateNotifier, TheCheckThatFinishesLastDecidesTheState) {
    test::Gate first;
    test::Gate second;
    int started = 0;
    auto container = containerWith([&] {
        return ++started == 1 ? afterGate(first, availableRelease("1.3.0")) : afterGate(second, availableRelease("1.4.0"));
    });
    auto& notifier = container->read(appUpdateProvider.notifier());
    auto earlier = notifier.refresh();
    auto later = notifier.refresh();
    second.open();
    EXPECT_EQ(container->read(appUpdateProvider).value(), availableRelease("1.4.0"));
    first.open();
    EXPECT_EQ(waitForTask(std::move(earlier)), availableRelease("1.3.0"));
    EXPECT_EQ(waitForTask(std::move(later)), availableRelease("1.4.0"));
    EXPECT_EQ(container->read(appUpdateProvider).value(), availableRelease("1.3.0"));
}

// The notifier is destroyed while its check is still waiting at the gate. The coroutine must then
// finish without touching the notifier's state and still hand its result to the caller.
TEST(AppUpdateNotifier, ACheckEndingAfterTheNotifierIsGoneStillReturnsItsResult) {
    test::Gate gate;
    auto container = containerWith([&gate] { return afterGate(gate, availableRelease("1.3.0")); });
    auto pending = container->read(appUpdateProvider.notifier()).refresh();
    container.reset();
    gate.open();
    EXPECT_EQ(waitForTask(std::move(pending)), availableRelease("1.3.0"));
}

}  // namespace
}  // namespace tarvo
