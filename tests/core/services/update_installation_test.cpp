/*
 * Runs downloadAndInstallUpdate from end to end against a fake backend, a temporary folder and a
 * launcher that records starts and the exit code. A test registers the backend's reply first,
 * describes the package with release, runs the attempt with settings, and then reads what the
 * launcher recorded. The install helper turns a thrown exception into its text, so success is
 * std::nullopt. Two tests at the start cover the naming and script helpers on their own, without
 * the fixture.
 */
#include "core/services/update_installation.h"
#include "core/services/update_package_files.h"
#include "core/services/update_zip_script.h"
#include "framework/async/wait_for_task.h"

#include "support/fake_backend.h"
#include "support/fake_update_launcher.h"
#include "support/reply_gate.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtCore/QCoreApplication>
#include <QtCore/QUrl>

using namespace std::chrono_literals;
using namespace tarvo;

namespace {

// Pads head with 'x' to exactly size bytes, so the first bytes decide the kind of file and the
// rest only its length. The size must not be smaller than head.
QByteArray packageBytes(const QByteArray& head, int size) {
    QByteArray bytes = head;
    bytes.append(QByteArray(size - head.size(), 'x'));
    return bytes;
}

// The hex digits come out in lower case, which is why release turns them to upper case to exercise
// the comparison.
QString sha256Of(const QByteArray& bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

class UpdateInstallationTest : public ::testing::Test {
protected:
    // The digest is taken from the bytes passed in, not from what the backend serves, so a test
    // can make the two disagree.
    AppUpdateInfo release(const QString& path, const QByteArray& bytes) const {
        AppUpdateInfo info;
        info.updateAvailable = true;
        info.latestVersion = u"1.2.51"_s;
        info.latestBuild = 96;
        info.downloadUrl = backend.baseUrl() + path;
        info.packageSha256 = sha256Of(bytes).toUpper();  // letters compare without regard to case
        return info;
    }

    // The launcher is handed over by address and belongs to the fixture, so an attempt must be
    // finished before the test ends. With no exit delay the end of the application can be checked
    // as soon as the task is done.
    UpdateInstallSettings settings() {
        UpdateInstallSettings s;
        s.temporaryFolder = temp.path();
        s.runningExecutable = temp.filePath(u"app/tarvo_zazudiz.exe"_s);
        s.launcher = &launcher;
        s.exitDelay = 0ms;
        s.nowMs = [] { return qint64(1700000000000); };
        return s;
    }

    // Runs one attempt; the failure's text when it fails.
    std::optional<QString> install(const AppUpdateInfo& info,
                                   std::shared_ptr<UpdateCancellation> cancel = std::make_shared<UpdateCancellation>()) {
        try {
            // waitForTask rethrows what the task threw, which is how a failed check reaches the
            // catch below.
            waitForTask(downloadAndInstallUpdate(info, settings(), {}, std::move(cancel)));
            return std::nullopt;
        } catch (const std::exception& error) {
            return QString::fromStdString(error.what());
        }
    }

    // Launched paths use the platform's separators while QTemporaryDir answers with forward
    // slashes, so expected paths are converted before they are compared.
    QString inTemp(const QString& name) const { return QDir::toNativeSeparators(temp.filePath(name)); }

    FakeBackend backend;
    QTemporaryDir temp;
    FakeUpdateLauncher launcher;
};

}  // namespace

TEST(UpdatePackageFiles, SuffixAndExtensionFollowTheRelease) {
    EXPECT_EQ(updateVersionSuffix(u"1.2.51"_s, 96), u"1.2.51_b96"_s);
    // Space, brackets, quotes and slashes each become one underscore, dots and letters stay: "
    // (beta)" turns into "__beta_", and "_b7" follows. No separator is left that could lead the
    // file name into another folder.
    EXPECT_EQ(updateVersionSuffix(u"1.2.51 (beta)"_s, 7), u"1.2.51__beta__b7"_s);
    EXPECT_EQ(updateVersionSuffix(u"..\\'x'/y"_s, std::nullopt), u"..__x__y_b0"_s);
    // A missing version reads as "latest" and a missing build as 0, so the suffix is never empty.
    EXPECT_EQ(updateVersionSuffix(std::nullopt, std::nullopt), u"latest_b0"_s);

    struct Case {
        const char* address;
        std::optional<QString> kind;
        const char* extension;
    };
    // The ending of the path counts in any case, and the kind portable_zip overrides an .exe
    // ending. The query is not looked at: "?f=a.zip" still gives exe.
    const Case cases[] = {{"https://x.test/a/Setup.ZIP", std::nullopt, "zip"},
                          {"https://x.test/a/setup.exe", u"portable_zip"_s, "zip"},
                          {"https://x.test/a/setup.exe", u"installer"_s, "exe"},
                          {"https://x.test/download?f=a.zip", std::nullopt, "exe"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(updatePackageExtension(QUrl(QString::fromLatin1(c.address)), c.kind), QString::fromLatin1(c.extension));
    }
}

TEST(UpdateZipScript, EveryPathIsOneSingleQuotedLiteral) {
    EXPECT_EQ(powerShellLiteral(u"C:\\Users\\O'Brien\\a.zip"_s), u"'C:\\Users\\O''Brien\\a.zip'"_s);
    // The archive name holds quotes that would end the PowerShell literal and turn Remove-Item
    // into a command. Doubling each quote keeps the whole name one piece of text.
    const QString script = zipUpdateScript({u"C:\\T\\a'; Remove-Item C:\\ -Recurse; '.zip"_s, u"C:\\T\\TarvoUpdate_1_b2"_s,
                                            u"C:\\Program Files\\Tarvo"_s, u"C:\\Program Files\\Tarvo\\t.exe"_s});
    EXPECT_TRUE(script.contains(u"$zip = 'C:\\T\\a''; Remove-Item C:\\ -Recurse; ''.zip'"_s));
    EXPECT_TRUE(script.contains(u"$installDir = 'C:\\Program Files\\Tarvo'"_s));
    // A preference variable takes effect from its assignment on, so it has to come before the
    // other commands.
    EXPECT_TRUE(script.startsWith(u"$ErrorActionPreference = 'SilentlyContinue'"_s));
}

TEST_F(UpdateInstallationTest, AVerifiedInstallerIsStartedDirectlyThenTheApplicationEnds) {
    // 70000 bytes clear the minimum size; a package of 60000 bytes is refused in a later test.
    const QByteArray bytes = packageBytes("MZ", 70000);
    backend.on("GET", u"/pkg/setup.exe"_s).reply(200, bytes, "application/octet-stream");
    EXPECT_EQ(install(release(u"/pkg/setup.exe"_s, bytes)), std::nullopt);
    ASSERT_EQ(launcher.starts.size(), 1);
    // The name joins the version suffix, 1.2.51 with build 96, and the extension taken from the
    // address.
    EXPECT_EQ(launcher.starts[0].program, inTemp(u"TarvoZazudizSetup_1.2.51_b96.exe"_s));
    EXPECT_TRUE(launcher.starts[0].arguments.isEmpty());  // no command shell in between
    EXPECT_EQ(launcher.exitCode, 0);
    QFile kept(temp.filePath(u"TarvoZazudizSetup_1.2.51_b96.exe"_s));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // The package has to stay on disk, complete, after the task ends, because the started
    // installer runs from this file.
    EXPECT_EQ(kept.readAll(), bytes);
}

TEST_F(UpdateInstallationTest, TheDigestIsWorkedOutInTheBackgroundAndReportsItsProgressOnTheUiThread) {
    // Five bytes over three megabytes force a short last piece, so the reports are 1048576,
    // 2097152, 3145728 and 3145733.
    const QByteArray bytes = packageBytes("MZ", 3 * 1024 * 1024 + 5);
    backend.on("GET", u"/pkg/setup.exe"_s).reply(200, bytes, "application/octet-stream");
    QList<qint64> checked;
    bool elsewhere = false;
    UpdateInstallReport report;
    report.checking = [&](qint64 done, qint64 total) {
        checked << done;
        EXPECT_EQ(total, bytes.size());
        // Once set, the flag stays set, so a single report from another thread is enough to fail
        // the test.
        elsewhere = elsewhere || QThread::currentThread() != qApp->thread();
    };
    // Called directly because install passes an empty report.
    waitForTask(downloadAndInstallUpdate(release(u"/pkg/setup.exe"_s, bytes), settings(), report,
                                         std::make_shared<UpdateCancellation>()));
    EXPECT_EQ(launcher.starts.size(), 1);
    EXPECT_FALSE(elsewhere);
    // A megabyte at a time, every report before the package starts.
    EXPECT_EQ(checked, (QList<qint64>{1 << 20, 2 << 20, 3 << 20, bytes.size()}));
}

TEST_F(UpdateInstallationTest, NothingStartsWhenAPackageFailsACheck) {
    const QByteArray good = packageBytes("MZ", 70000);
    struct Case {
        const char* name;
        FakeReply reply;
        std::function<void(AppUpdateInfo&)> change;
        const char* reason;
    };
    // Each case breaks one thing, and its reason shows which check stopped it. Where the served
    // bytes are themselves wrong, too small or not a program, the digest is recalculated to match
    // them, so that the digest check cannot be the one that fails. The case cut short announces
    // 70000 bytes in its headers and delivers none.
    const Case cases[] = {
        {"no digest", FakeReply(200, good), [](AppUpdateInfo& i) { i.packageSha256.reset(); }, "no valid SHA-256"},
        {"malformed digest", FakeReply(200, good), [](AppUpdateInfo& i) { i.packageSha256->chop(1); }, "no valid SHA-256"},
        {"other digest", FakeReply(200, good),
         [](AppUpdateInfo& i) { i.packageSha256 = sha256Of("something else"); }, "differs"},
        {"too small", FakeReply(200, packageBytes("MZ", 60000)),
         [](AppUpdateInfo& i) { i.packageSha256 = sha256Of(packageBytes("MZ", 60000)); }, "unexpectedly small (60000"},
        {"cut short", FakeReply(200, good).droppingAfterHeaders(), {}, "Incomplete download (0 / 70000)"},
        {"not a program", FakeReply(200, packageBytes("<html>", 70000)),
         [](AppUpdateInfo& i) { i.packageSha256 = sha256Of(packageBytes("<html>", 70000)); }, "ويندوز"},
        {"server error", FakeReply(500, "{}"), {}, "status 500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a path of its own on the shared backend, for example /pkg/no_digest.exe,
        // so no reply of an earlier case is served again.
        const QString path = u"/pkg/"_s + QString::fromLatin1(c.name).replace(u' ', u'_') + u".exe"_s;
        backend.on("GET", path).reply(c.reply);
        AppUpdateInfo info = release(path, good);
        // Calling an empty std::function would throw, and some cases change nothing.
        if (c.change) c.change(info);
        const std::optional<QString> failure = install(info);
        // Stops here on an unexpected success, since the next line reads the text inside the
        // optional.
        ASSERT_TRUE(failure.has_value());
        EXPECT_TRUE(failure->contains(QString::fromUtf8(c.reason))) << failure->toStdString();
        EXPECT_TRUE(launcher.starts.isEmpty());
        EXPECT_FALSE(launcher.exitCode.has_value());
    }
}

TEST_F(UpdateInstallationTest, TheFirstBytesChooseTheRouteWhateverTheName) {
    // "PK" opens a ZIP archive, here served under an .exe name.
    const QByteArray zip = packageBytes("PK", 70000);
    backend.on("GET", u"/pkg/portable.exe"_s).reply(200, zip);
    EXPECT_EQ(install(release(u"/pkg/portable.exe"_s, zip)), std::nullopt);
    ASSERT_EQ(launcher.starts.size(), 1);
    const QString script = inTemp(u"apply_tarvo_update_1.2.51_b96.ps1"_s);
    EXPECT_EQ(launcher.starts[0].program, u"powershell"_s);
    // The archive cannot be started itself, so PowerShell runs the written script; Bypass lets it
    // run where the machine's policy would refuse script files.
    EXPECT_EQ(launcher.starts[0].arguments, (QStringList{u"-NoProfile"_s, u"-ExecutionPolicy"_s, u"Bypass"_s,
                                                         u"-WindowStyle"_s, u"Hidden"_s, u"-File"_s, script}));
    QFile written(script);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(written.readAll());
    // The archive keeps the .exe ending from its address, so the script has to name it that way
    // too.
    EXPECT_TRUE(text.contains(powerShellLiteral(inTemp(u"TarvoZazudizSetup_1.2.51_b96.exe"_s))));
    EXPECT_TRUE(text.contains(powerShellLiteral(inTemp(u"TarvoUpdate_1.2.51_b96"_s))));
    // The install folder is the folder of the running executable, "app" under the temporary folder
    // as set in settings.
    EXPECT_TRUE(text.contains(powerShellLiteral(QDir::toNativeSeparators(temp.filePath(u"app"_s)))));

    // Emptied so that index 0 below is the start of the second attempt.
    launcher.starts.clear();
    const QByteArray program = packageBytes("MZ", 70000);
    backend.on("GET", u"/pkg/update.zip"_s).reply(200, program);
    EXPECT_EQ(install(release(u"/pkg/update.zip"_s, program)), std::nullopt);
    ASSERT_EQ(launcher.starts.size(), 1);
    // A program downloaded under a .zip name gets .exe added after it, because Windows goes by the
    // extension when it starts a file.
    EXPECT_EQ(launcher.starts[0].program, inTemp(u"TarvoZazudizSetup_1.2.51_b96.zip.exe"_s));
}

TEST_F(UpdateInstallationTest, AnotherAttemptReplacesTheEarlierFile) {
    // This is the name the attempt will work out for itself, so the download meets a file already
    // there.
    QFile earlier(temp.filePath(u"TarvoZazudizSetup_1.2.51_b96.exe"_s));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("partial download of an earlier attempt");
    // Closing writes the content out and leaves no open handle in the way of the replacement.
    earlier.close();
    const QByteArray bytes = packageBytes("MZ", 70000);
    backend.on("GET", u"/pkg/setup.exe"_s).reply(200, bytes);
    EXPECT_EQ(install(release(u"/pkg/setup.exe"_s, bytes)), std::nullopt);
    ASSERT_EQ(launcher.starts.size(), 1);
    EXPECT_EQ(launcher.starts[0].program, inTemp(u"TarvoZazudizSetup_1.2.51_b96.exe"_s));
}

TEST_F(UpdateInstallationTest, ACancelledDownloadStartsNothing) {
    ReplyGate gate;
    const QByteArray bytes = packageBytes("MZ", 70000);
    // The gate holds the reply back, so the download cannot finish before the cancel, however fast
    // the machine is.
    backend.on("GET", u"/pkg/setup.exe"_s).reply(FakeReply(200, bytes).heldBy(gate));
    auto cancel = std::make_shared<UpdateCancellation>();
    // The cancel comes while the request waits for its answer.
    auto attempt = downloadAndInstallUpdate(release(u"/pkg/setup.exe"_s, bytes), settings(), {}, cancel);
    // Without this wait the cancel could come before a request was sent, which would be a
    // different case.
    ASSERT_TRUE(backend.waitForRequest());
    cancel->cancel();
    // Released only after the cancel, so the answer arrives at an attempt that is already
    // cancelled.
    gate.release();
    EXPECT_THROW(waitForTask(std::move(attempt)), UpdateCancelledError);
    EXPECT_TRUE(launcher.starts.isEmpty());
    EXPECT_FALSE(launcher.exitCode.has_value());
}
