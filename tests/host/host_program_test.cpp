// Starts the real program on the offscreen platform, the way a user does, and looks at what it leaves.
#include "window_placement.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

using namespace tarvo::host;

namespace {
struct HostRun {
    int exitCode = -1;
    QByteArray errors;
};

HostRun runHost(const QString& program, const QString& configHome) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_CONFIG_HOME", configHome);
    env.insert("TARVO_HOST_CLOSE_AFTER_SHOW_MS", "50");
    process.setProcessEnvironment(env);
    process.start(program, {});
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardError()};
}

QString placementFile(const QString& configHome) { return configHome + "/Tarvo/Zazudiz/window_placement.bin"; }

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}  // namespace

TEST(HostProgram, FirstStartOpensMaximisedAndTheNextRestoresWhatWasSaved) {
    QTemporaryDir config;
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
    file.close();
    const HostRun second = runHost(TARVO_HOST_BINARY, config.path());
    ASSERT_EQ(second.exitCode, 0) << second.errors.toStdString();
    const auto again = unpackPlacement(readFile(placementFile(config.path())));
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->showCommand, quint32(WindowPlacementRecord::normal));
    EXPECT_EQ(again->normalRect(), normal);
}

TEST(HostProgram, EndsWithExitCodeOneWhenTheAppCannotBeLoaded) {
    QTemporaryDir dir;
    const QString copy = dir.filePath(QFileInfo(TARVO_HOST_BINARY).fileName());
    ASSERT_TRUE(QFile::copy(TARVO_HOST_BINARY, copy));
    QFile::setPermissions(copy, QFile::permissions(TARVO_HOST_BINARY));
    const HostRun run = runHost(copy, dir.filePath("config"));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.contains("Failed to load the application code")) << run.errors.toStdString();
    EXPECT_FALSE(QFile::exists(placementFile(dir.filePath("config")))) << "no window was shown";
}
