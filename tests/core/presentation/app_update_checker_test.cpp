/*
 * Checks when the update checker looks for a release and when it offers one. The fixture replaces
 * the update provider with one that counts its checks, and hands the checker a channel that counts
 * requests for the navigator and records dialogs. A check yields a release, the checker asks for
 * the navigator until it is ready, and then it shows the dialog and remembers the release's key.
 * Nothing moves without the event loop, so the tests wait on these counters instead of on fixed
 * times.
 */
#include "core/presentation/update_checker.h"
#include "core/providers/app_update_notifier.h"
#include "framework/state/root_container.h"

#include "support/app_update_info_printer.h"
#include "support/gate.h"
#include "support/wait_until.h"

#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QLabel>
#include <gtest/gtest.h>
#include <memory>

using namespace std::chrono_literals;

namespace tarvo {
namespace {

// Version and build together form the key the tests expect for this release: 1.2.51 and 4 give
// "1.2.51+4".
AppUpdateInfo release(bool mandatory) {
    AppUpdateInfo info;
    info.updateAvailable = true;
    info.isMandatory = mandatory;
    info.latestVersion = u"1.2.51"_s;
    info.latestBuild = 4;
    info.downloadUrl = u"https://example.com/setup.exe"_s;
    return info;
}

using test::afterGate;

// Stands for a dialog that is closed at once, so whoever awaits it goes straight on.
QCoro::Task<void> noDialogWait() { co_return; }

// Leaves the foreground first, because becoming active while already active does not count as a
// return. The signals are emitted directly, so no real window has to change its state.
void returnToForeground() {
    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
}

// An update checker whose checks give `result` (held until `held` opens when `holdChecks` is set) and
// whose dialog records what it was handed; the navigator is ready once `asksBeforeReady` asks went by.
class AppUpdateCheckerTest : public ::testing::Test {
protected:
    // Opened for good, so checks that are not held pass this gate without waiting.
    AppUpdateCheckerTest() { opened.open(); }

    // The channel's callbacks capture the fixture and count into its members, so a checker must be
    // gone before the fixture is. The tests keep it in a local variable for that reason.
    std::unique_ptr<UpdateChecker> makeChecker(int attempts = 10) {
        UpdateOfferChannel channel;
        channel.navigatorContext = [this]() -> QWidget* {
            // Counts before comparing: with `asksBeforeReady` at 3, asks one to three get null and
            // the fourth gets the navigator. At 0 the first ask already succeeds.
            return ++navigatorAsks > asksBeforeReady ? &navigator : nullptr;
        };
        channel.showDialog = [this](QWidget* context, AppUpdateInfo info) {
            EXPECT_EQ(context, &navigator);
            dialogs.append(info);
            return noDialogWait();
        };
        channel.retryPause = 1ms;
        channel.attempts = attempts;
        return std::make_unique<UpdateChecker>(new QLabel(u"page"_s), std::move(channel));
    }

    test::Gate opened;
    test::Gate held;
    bool holdChecks = false;
    AppUpdateInfo result = release(false);
    int checks = 0;
    int navigatorAsks = 0;
    int asksBeforeReady = 0;
    QWidget navigator;
    QList<AppUpdateInfo> dialogs;
    // Declared last because the override uses the members above, and so it is also destroyed
    // before them. `checks` goes up when a check begins, before the gate, which lets a test see a
    // check that is still being held.
    ProviderScope scope{{appUpdateProvider.overrideWith([this] {
        return std::make_unique<AppUpdateNotifier>(
            [this] {
                ++checks;
                return afterGate(holdChecks ? held : opened, result);
            },
            1h);
    })}};
};

TEST_F(AppUpdateCheckerTest, ChecksAfterTheFirstFrameAndOffersTheRelease) {
    auto checker = makeChecker();
    EXPECT_EQ(checker->findChild<QLabel*>()->text(), u"page"_s);
    ASSERT_TRUE(waitUntil([&] { return !dialogs.isEmpty(); }));
    EXPECT_EQ(checks, 1);
    // The provider's listener and the check both make an offer, yet the release may show up only
    // once.
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs[0], release(false));
    EXPECT_EQ(checker->lastOfferedKey(), u"1.2.51+4"_s);
}

TEST_F(AppUpdateCheckerTest, OffersAReleaseOnceUnlessItIsMandatory) {
    for (const bool mandatory : {false, true}) {
        dialogs.clear();
        checks = 0;
        result = release(mandatory);
        // Drops what the previous round left in the provider. `result` is already set by then, so
        // the new check finds this round's release.
        rootContainer().invalidate(appUpdateProvider);
        auto checker = makeChecker();
        ASSERT_TRUE(waitUntil([&] { return checks == 1 && !dialogs.isEmpty(); })) << mandatory;
        // A mandatory release can be offered more than once by a single check, so the second check
        // is measured against this count rather than against one.
        const qsizetype afterFirstCheck = dialogs.size();

        returnToForeground();
        ASSERT_TRUE(waitUntil([&] { return checks == 2; })) << mandatory;
        emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);  // still in the foreground: no check
        if (mandatory) {
            EXPECT_TRUE(waitUntil([&] { return dialogs.size() > afterFirstCheck; }));
        } else {
            EXPECT_EQ(dialogs.size(), 1);
        }
        EXPECT_EQ(checks, 2) << mandatory;
    }
}

TEST_F(AppUpdateCheckerTest, NothingIsOfferedWithoutAnAvailableRelease) {
    result = release(false);
    result.updateAvailable = false;
    auto checker = makeChecker();
    ASSERT_TRUE(waitUntil([&] { return checks == 1; }));
    returnToForeground();
    ASSERT_TRUE(waitUntil([&] { return checks == 2; }));
    EXPECT_TRUE(dialogs.isEmpty());
    // Without a release the checker must not even look for the navigator, let alone show a dialog.
    EXPECT_EQ(navigatorAsks, 0);
    EXPECT_EQ(checker->lastOfferedKey(), std::nullopt);
}

TEST_F(AppUpdateCheckerTest, WaitsForTheNavigatorWhileItIsNotReady) {
    // Three asks come back empty and the fourth succeeds, which is within the default ten
    // attempts.
    asksBeforeReady = 3;
    auto checker = makeChecker();
    ASSERT_TRUE(waitUntil([&] { return !dialogs.isEmpty(); }));
    EXPECT_EQ(checker->lastOfferedKey(), u"1.2.51+4"_s);
    EXPECT_EQ(dialogs.size(), 1);
}

TEST_F(AppUpdateCheckerTest, AnOfferThatNeverFoundTheNavigatorIsTriedAgainOnTheNextCheck) {
    asksBeforeReady = 1000;
    auto checker = makeChecker(3);
    // The listener's offer and the check's own each ask three times, then give up unrecorded.
    ASSERT_TRUE(waitUntil([&] { return navigatorAsks == 6; }));
    // The key stays unset because no dialog was shown. That is what lets the next check offer the
    // same release again.
    EXPECT_EQ(checker->lastOfferedKey(), std::nullopt);

    asksBeforeReady = 0;
    navigatorAsks = 0;
    returnToForeground();
    ASSERT_TRUE(waitUntil([&] { return !dialogs.isEmpty(); }));
    EXPECT_EQ(checker->lastOfferedKey(), u"1.2.51+4"_s);
}

TEST_F(AppUpdateCheckerTest, ACheckerClosedDuringItsCheckOffersNothing) {
    holdChecks = true;
    auto checker = makeChecker();
    ASSERT_TRUE(waitUntil([&] { return checks == 1; }));
    // Closed while its check is still waiting at the gate, so the answer arrives when the checker
    // no longer exists.
    checker.reset();
    held.open();
    // Gives the released check a chance to run on; without it the empty results below would prove
    // nothing.
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialogs.isEmpty());
    EXPECT_EQ(navigatorAsks, 0);
}

TEST_F(AppUpdateCheckerTest, ACheckerClosedWhileItsOfferWaitsForTheNavigatorReadsNothingOfItselfAgain) {
    asksBeforeReady = 1000;
    auto checker = makeChecker();
    // At least one ask has failed by now, and with ten attempts the offers are still between
    // retries when the checker is closed.
    ASSERT_TRUE(waitUntil([&] { return navigatorAsks > 0; }));
    const int asked = navigatorAsks;
    checker.reset();
    // Started after the offers' pauses and as long, so it ends after them; the sanitizer build stops on a read
    // of the closed checker.
    bool pausesOver = false;
    QTimer::singleShot(1ms, [&] { pausesOver = true; });
    ASSERT_TRUE(waitUntil([&] { return pausesOver; }));
    EXPECT_EQ(navigatorAsks, asked);
    EXPECT_TRUE(dialogs.isEmpty());
}

}  // namespace
}  // namespace tarvo
