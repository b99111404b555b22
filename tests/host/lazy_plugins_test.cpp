// The plug-ins whose code lives in modules of the data folder, opened at their first use.
#include "plugins/lazy_plugins.h"

#include "framework/async/wait_for_task.h"
#include "support/warning_capture.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

using namespace tarvo;
using namespace tarvo::host;

namespace {

// The data folder beside the built program, where its modules are.
QString builtModule(const QString& name) {
    return QFileInfo(QStringLiteral(TARVO_HOST_BINARY)).dir().filePath(u"data/"_s + name);
}

}  // namespace

TEST(LazyPlugins, TheBuiltModulesAnswerUnderTheirEntries) {
    const test::WarningCapture capture;
    const LazyPrinting printing(builtModule(u"tarvo_printing"_s));
    EXPECT_TRUE(printing.isAvailable());
    // Whether a positioning backend is there depends on the machine; the module answers either way.
    LazyLocation location(builtModule(u"tarvo_location"_s));
    (void)waitForTask(location.isServiceEnabled());
    // So does a network information backend; the module answers with or without one.
    const LazyConnectivity connectivity(builtModule(u"tarvo_connectivity"_s));
    EXPECT_FALSE(connectivity.currentKinds().isEmpty());
    EXPECT_TRUE(test::WarningCapture::warnings().filter(u"stays off"_s).isEmpty())
        << test::WarningCapture::warnings().join(u'\n').toStdString();
}

TEST(LazyPlugins, AMissingModuleLeavesTheInterfacesOwnStandIns) {
    const test::WarningCapture capture;
    const QString missing = QDir::temp().filePath(u"tarvo_no_such_module"_s);
    LazyPrinting printing(missing);
    EXPECT_FALSE(printing.isAvailable());
    EXPECT_EQ(waitForTask(printing.printPdf("%PDF-1.4", u"job"_s, nullptr)), PrintOutcome::unavailable);

    LazyLocation location(missing);
    location.stopUpdates(1);  // nothing was started: the module is not even looked for
    EXPECT_TRUE(test::WarningCapture::warnings().filter(u"Device location"_s).isEmpty());
    EXPECT_EQ(location.startUpdates([](const GeoPosition&) {}, std::chrono::seconds(1)), 0);
    EXPECT_FALSE(location.isAvailable());
    EXPECT_EQ(waitForTask(location.requestPermission()), LocationPermission::denied);
    EXPECT_FALSE(location.lastKnownPosition());

    LazyAudioPlayer sounds(missing);
    sounds.play(u"scan"_s, u":/sounds/none.wav"_s, 1);
    EXPECT_FALSE(sounds.isAvailable());

    LazyConnectivity connectivity(missing);
    connectivity.setChangeHandler({});  // no handler was set: the module is not even looked for
    EXPECT_TRUE(test::WarningCapture::warnings().filter(u"connection state"_s).isEmpty());
    EXPECT_FALSE(connectivity.isAvailable());
    EXPECT_EQ(connectivity.currentKinds(), QList<ConnectionKind>{ConnectionKind::unknown})
        << "unknown counts as online";

    // Each says once that it stays off.
    for (const char* notice : {"Printing stays off: ", "Device location stays off: ", "Sounds stay off: ",
                               "The connection state stays unknown: "})
        EXPECT_EQ(test::WarningCapture::warnings().filter(QString::fromLatin1(notice)).size(), 1) << notice;
}
