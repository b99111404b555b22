/*
 * Checks that ScopedFakePlatform puts its fakes behind the global registrar and that the fakes
 * behave as scripted. The tests work from two sides: they script or inspect a fake through the
 * platform object and call it through the registrar, as application code would. Tasks returned by
 * the plugins are run to their result with waitForTask(). The registration lasts as long as the
 * ScopedFakePlatform object, so references taken from the registrar are used within its scope.
 */
#include "framework/async/wait_for_task.h"
#include "framework/platform/platform_registrar.h"
#include "support/fake_app_links.h"
#include "support/fake_audio.h"
#include "support/fake_connectivity.h"
#include "support/fake_file_selection.h"
#include "support/fake_link_opener.h"
#include "support/fake_location.h"
#include "support/fake_printing.h"
#include "support/fake_secure_storage.h"
#include "support/scoped_fake_platform.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

using namespace std::chrono_literals;

TEST(ScopedFakePlatform, RegistersEveryFakeInHostOrderAndResetsAfter) {
    {
        // The inner scope ends the platform's life before the last two checks, which look at the
        // registrar after the reset.
        ScopedFakePlatform platform;
        const PlatformRegistrar& registrar = platformRegistrar();
        EXPECT_EQ(registrar.registrationLog(), PlatformRegistrar::pluginOrder());
        // Addresses are compared, so each row proves that the registrar hands out the very object
        // the test can script, not an equal copy. The results are computed here and the loop below
        // names a row that fails.
        const std::pair<const char*, bool> served[] = {
            {"app links", &registrar.appLinks() == &platform.appLinks()},
            {"audio", &registrar.audio() == &platform.audio()},
            {"connectivity", &registrar.connectivity() == &platform.connectivity()},
            {"file selection", &registrar.fileSelection() == &platform.fileSelection()},
            {"secure storage", &registrar.secureStorage() == &platform.secureStorage()},
            {"location", &registrar.location() == &platform.location()},
            {"printing", &registrar.printing() == &platform.printing()},
            {"link opener", &registrar.linkOpener() == &platform.linkOpener()},
        };
        for (const auto& [name, isFake] : served) EXPECT_TRUE(isFake) << name;
        EXPECT_TRUE(registrar.location().isAvailable());
        // A change made through the fake is seen through the registrar at once, with no new
        // registration.
        platform.location().setAvailable(false);
        EXPECT_FALSE(registrar.location().isAvailable());
    }
    EXPECT_TRUE(platformRegistrar().registrationLog().isEmpty());
    // After the reset the registrar can still be asked for connectivity; what it returns reports
    // itself as unavailable.
    EXPECT_FALSE(platformRegistrar().connectivity().isAvailable());
}

TEST(FakePlugins, StatefulFakesFollowTheirScript) {
    ScopedFakePlatform platform;
    const PlatformRegistrar& registrar = platformRegistrar();

    QList<QList<ConnectionKind>> changes;
    registrar.connectivity().setChangeHandler([&](const QList<ConnectionKind>& kinds) { changes.append(kinds); });
    platform.connectivity().setKinds({ConnectionKind::none});
    // Setting the same kinds again is intended: the fake reports each call and does not filter
    // repeats, so two entries are expected.
    platform.connectivity().setKinds({ConnectionKind::none});
    EXPECT_EQ(changes, (QList<QList<ConnectionKind>>{{ConnectionKind::none}, {ConnectionKind::none}}));
    EXPECT_FALSE(isOnline(registrar.connectivity().currentKinds()));

    SecureStoragePlugin& storage = registrar.secureStorage();
    waitForTask(storage.write("token", "abc"));
    EXPECT_EQ(waitForTask(storage.read("token")), std::optional<QString>("abc"));
    waitForTask(storage.remove("token"));
    // A removed key reads as nullopt, not as an empty string and not as an error.
    EXPECT_EQ(waitForTask(storage.read("token")), std::nullopt);
    // From here on reads and writes fail by throwing from the awaited task. The failed write must
    // leave nothing behind, which entries() shows by looking into the fake directly instead of
    // through a failing read.
    platform.secureStorage().setFailing(true);
    EXPECT_THROW(waitForTask(storage.write("token", "x")), PlatformError);
    EXPECT_THROW(waitForTask(storage.read("token")), PlatformError);
    EXPECT_TRUE(platform.secureStorage().entries().isEmpty());

    LocationPlugin& location = registrar.location();
    platform.location().setPermission(LocationPermission::denied);
    // This second value is held back until requestPermission() is called. A plain check still says
    // denied, the request answers always, and later checks keep that answer.
    platform.location().setPermissionAfterRequest(LocationPermission::always);
    EXPECT_EQ(waitForTask(location.checkPermission()), LocationPermission::denied);
    EXPECT_EQ(waitForTask(location.requestPermission()), LocationPermission::always);
    EXPECT_EQ(waitForTask(location.checkPermission()), LocationPermission::always);
    // No position has been scripted, so the result is nullopt. The time limit passed in is
    // recorded even so.
    EXPECT_EQ(waitForTask(location.currentPosition(3s)), std::nullopt);
    EXPECT_EQ(platform.location().currentPositionLimits(), (QList<std::chrono::milliseconds>{3s}));

    QList<double> latitudes;
    const int first = location.startUpdates([&](const GeoPosition& p) { latitudes.append(p.latitude); }, 5s);
    // The second listener stores negated latitudes, so one list shows who received what. Position
    // 24.7 reaches both as 24.7 and -24.7; after the first is stopped, 21.5 arrives only as -21.5.
    const int second = location.startUpdates([&](const GeoPosition& p) { latitudes.append(-p.latitude); }, 1s);
    EXPECT_NE(first, second);
    platform.location().pushPosition({24.7, 46.7});
    location.stopUpdates(first);
    platform.location().pushPosition({21.5, 39.2});
    EXPECT_EQ(latitudes, (QList<double>{24.7, -24.7, -21.5}));
    EXPECT_EQ(platform.location().activeStreamCount(), 1);
}

TEST(FakePlugins, RecordingFakesKeepEveryCall) {
    ScopedFakePlatform platform;
    const PlatformRegistrar& registrar = platformRegistrar();

    FileSelectionPlugin& files = registrar.fileSelection();
    EXPECT_EQ(waitForTask(files.pickSaveFile({nullptr, "Save", "report.pdf", {}})), std::nullopt);  // cancelled
    platform.fileSelection().setOpenFiles({"/tmp/a.xlsx", "/tmp/b.xlsx"});
    EXPECT_EQ(waitForTask(files.pickOpenFiles({})), (QStringList{"/tmp/a.xlsx", "/tmp/b.xlsx"}));
    // The cancelled dialog counts as a call too, so the save dialog is entry 0 and the open dialog
    // entry 1.
    ASSERT_EQ(platform.fileSelection().calls().size(), 2);
    EXPECT_EQ(platform.fileSelection().calls()[0].kind, FakeFileSelection::DialogKind::saveFile);
    EXPECT_EQ(platform.fileSelection().calls()[0].request.suggestedName, "report.pdf");

    // The outcome decides what the caller is told; the job is recorded even when it is reported as
    // cancelled.
    platform.printing().setOutcome(PrintOutcome::cancelled);
    EXPECT_EQ(waitForTask(registrar.printing().printPdf("%PDF-1.7 bytes", "label", nullptr)), PrintOutcome::cancelled);
    ASSERT_EQ(platform.printing().jobs().size(), 1);
    EXPECT_EQ(platform.printing().jobs()[0].pdf, "%PDF-1.7 bytes");

    platform.linkOpener().setOpens(false);
    // The address is recorded although opening is reported as failed, so a test can check both the
    // attempt and the failure.
    EXPECT_FALSE(registrar.linkOpener().openUrl(QUrl("tel:+966500000000")));
    EXPECT_EQ(platform.linkOpener().openedUrls(), QList<QUrl>{QUrl("tel:+966500000000")});

    registrar.audio().play("scan", ":/sounds/scan_ok.wav", 0.5);
    ASSERT_EQ(platform.audio().plays().size(), 1);
    EXPECT_EQ(platform.audio().plays()[0].resourcePath, ":/sounds/scan_ok.wav");

    platform.appLinks().setInitialLinks({QUrl("tarvo://track/1")});
    EXPECT_EQ(registrar.appLinks().initialLinks(), QList<QUrl>{QUrl("tarvo://track/1")});
    // The return value says whether a handler took the link. This one is not kept for later: once
    // a handler is set, it receives only track/3.
    EXPECT_FALSE(platform.appLinks().pushLink(QUrl("tarvo://track/2")));  // nobody listens yet
    QList<QUrl> received;
    registrar.appLinks().setLinkHandler([&](const QUrl& link) { received.append(link); });
    EXPECT_TRUE(platform.appLinks().pushLink(QUrl("tarvo://track/3")));
    EXPECT_EQ(received, QList<QUrl>{QUrl("tarvo://track/3")});
}

}  // namespace
}  // namespace tarvo
