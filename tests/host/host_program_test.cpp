// Starts the real program on the offscreen platform, the way a user does, and looks at what it leaves.
#include "window_placement.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

using namespace tarvo::host;

namespace {
// An exit code of -1 stands for a run that crashed or had to be killed for taking too long.
struct HostRun {
    int exitCode = -1;
    QByteArray errors;
    QByteArray output;
};

// The program's settings and data go under `home`, so runs are the same user only when they share it.
QProcessEnvironment hostEnvironment(const QString& home, int closeAfterShowMs) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_CONFIG_HOME", home);
    env.insert("XDG_DATA_HOME", home + "/data");
    // Both uses rest on this delay: 50 ms lets a run end by itself, 120000 ms keeps one open while
    // others start.
    env.insert("TARVO_HOST_CLOSE_AFTER_SHOW_MS", QString::number(closeAfterShowMs));
    return env;
}

HostRun runHost(const QString& program, const QString& configHome) {
    QProcess process;
    process.setProcessEnvironment(hostEnvironment(configHome, 50));
    process.start(program, {});
    // After a minute the process is killed and waited for, so it does not outlive the call, and
    // the default HostRun with its -1 is returned.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardError(),
            process.readAllStandardOutput()};
}

// Reads the process's standard output into `output` until it holds `text`; false when the limit passes.
bool waitForOutput(QProcess& process, QByteArray& output, const QByteArray& text, int limitMs = 60000) {
    QElapsedTimer elapsed;
    elapsed.start();
    // The text is looked for before the state, so output already collected counts even if the
    // program has ended. `output` grows from call to call, and a later wait still sees what an
    // earlier one read.
    while (!output.contains(text)) {
        if (elapsed.elapsed() > limitMs || process.state() == QProcess::NotRunning) return false;
        // Waits in slices of at most 100 ms, so the time limit and the end of the process are
        // noticed soon.
        process.waitForReadyRead(100);
        output += process.readAllStandardOutput();
    }
    return true;
}

// Has to match the path the program itself forms below XDG_CONFIG_HOME.
QString placementFile(const QString& configHome) { return configHome + "/Tarvo/Zazudiz/window_placement.bin"; }

// A file that cannot be opened gives the same empty array as an empty one.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}  // namespace

TEST(HostProgram, FirstStartOpensMaximisedAndTheNextRestoresWhatWasSaved) {
    QTemporaryDir config;
    // The folder is new, so there is no saved placement to restore.
    const HostRun first = runHost(TARVO_HOST_BINARY, config.path());
    ASSERT_EQ(first.exitCode, 0) << first.errors.toStdString();
    const auto saved = unpackPlacement(readFile(placementFile(config.path())));
    ASSERT_TRUE(saved.has_value()) << "the placement is saved when the window closes";
    EXPECT_EQ(saved->showCommand, quint32(WindowPlacementRecord::maximized));

    // A normal placement saved before is restored, and saved again on close.
    const QRect normal(20, 30, 640, 480);
    QFile file(placementFile(config.path()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(packPlacement(placementOf(normal, false, false)));
    // Closed before the next start, so that the record is on disk when the program reads it.
    file.close();
    // The same folder as the first run, so this run finds the record just written.
    const HostRun second = runHost(TARVO_HOST_BINARY, config.path());
    ASSERT_EQ(second.exitCode, 0) << second.errors.toStdString();
    const auto again = unpackPlacement(readFile(placementFile(config.path())));
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->showCommand, quint32(WindowPlacementRecord::normal));
    // Restored and saved again unchanged: 640 by 480 at 20, 30 survives the round trip.
    EXPECT_EQ(again->normalRect(), normal);
}

TEST(HostProgram, EndsWithExitCodeOneWhenTheAppCannotBeLoaded) {
    QTemporaryDir dir;
    const QString copy = dir.filePath(QFileInfo(TARVO_HOST_BINARY).fileName());
    // Only the program file is copied, so nothing it expects beside it is there to load.
    ASSERT_TRUE(QFile::copy(TARVO_HOST_BINARY, copy));
    QFile::setPermissions(copy, QFile::permissions(TARVO_HOST_BINARY));
    const HostRun run = runHost(copy, dir.filePath("config"));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.contains("Failed to load the application code")) << run.errors.toStdString();
    // A placement is saved when a window closes, so a missing file tells that none was opened.
    EXPECT_FALSE(QFile::exists(placementFile(dir.filePath("config")))) << "no window was shown";
}

TEST(HostProgram, ASecondStartForTheSameUserHandsOverToTheRunningWindowAndEnds) {
    QTemporaryDir home;
    QProcess running;
    running.setProcessEnvironment(hostEnvironment(home.path(), 120000));
    running.start(TARVO_HOST_BINARY, {});
    QByteArray runningOutput;
    // The second start must not race the first: only after "shown" is there a running window to
    // hand over to.
    ASSERT_TRUE(waitForOutput(running, runningOutput, "shown")) << running.readAllStandardError().toStdString();

    // Shares the first run's home and so counts as the same user. It ends with 0 although it opens
    // no window.
    const HostRun second = runHost(TARVO_HOST_BINARY, home.path());
    EXPECT_EQ(second.exitCode, 0) << second.errors.toStdString();
    EXPECT_FALSE(second.output.contains("shown")) << "the second start opens no window of its own";
    EXPECT_TRUE(waitForOutput(running, runningOutput, "handed over")) << "the running window was asked forward";

    QTemporaryDir otherUser;
    const HostRun other = runHost(TARVO_HOST_BINARY, otherUser.path());
    EXPECT_EQ(other.exitCode, 0) << other.errors.toStdString();
    EXPECT_TRUE(other.output.contains("shown")) << "another user's start runs beside it";

    // Killed, it leaves its lock and its listening name behind: the next start takes both over.
    running.kill();
    // Waits until the process is really gone; otherwise the next start could still find it alive
    // and hand over to it.
    running.waitForFinished(30000);
    const HostRun afterCrash = runHost(TARVO_HOST_BINARY, home.path());
    EXPECT_EQ(afterCrash.exitCode, 0) << afterCrash.errors.toStdString();
    // The exit code is 0 for a hand-over too, so only "shown" proves that this start opened its
    // own window.
    EXPECT_TRUE(afterCrash.output.contains("shown")) << afterCrash.errors.toStdString();
}
