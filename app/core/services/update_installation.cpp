/*
 * Carries an update from its address to a started installer: download to a file, check the file,
 * start it, then end the application. The steps run strictly in that order in one coroutine, and
 * each failure leaves it as an exception, so a later step can rely on the earlier ones. The
 * helpers share no state beyond the package's path and the settings. What gets started is decided
 * by the first bytes of the file, not by its name.
 */
#include "core/services/update_installation.h"

#include "core/services/update_launcher.h"
#include "core/services/update_package_digest.h"
#include "core/services/update_package_files.h"
#include "core/services/update_zip_script.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <qcoro/qcorotimer.h>
#include <stdexcept>

namespace tarvo {

namespace {

[[noreturn]] void updateFailure(const QString& reason) { throw std::runtime_error(reason.toStdString()); }

// The package file's path: an older file of the same name is deleted, or left and a new name taken.
QString updatePackagePath(const UpdateInstallSettings& settings, const QString& suffix, const QString& extension) {
    const QDir folder(settings.temporaryFolder);
    const QString path = folder.filePath(u"TarvoZazudizSetup_"_s + suffix + u'.' + extension);
    if (!QFile::exists(path) || QFile::remove(path)) return path;
    // Reached only when an older file exists and cannot be deleted, for instance a program that
    // Windows is still running. The time in milliseconds sets the new name apart from the old one.
    return folder.filePath(u"TarvoZazudizSetup_"_s + suffix + u'_' + QString::number(settings.nowMs()) + u'.' +
                           extension);
}

// The package's digest is checked after these, in the pool.
void checkUpdatePackage(const QString& path, const UpdateDownloadProgress& got, const std::optional<QString>& digest) {
    // Only possible when the server announced a length: 700 bytes of an announced 1000 fail here,
    // while an unknown length leaves the matter to the digest.
    if (got.total && got.received < *got.total)
        updateFailure(u"Incomplete download (%1 / %2)"_s.arg(got.received).arg(*got.total));
    // The limit itself passes: 65536 bytes are accepted, 65535 are not.
    if (got.received < smallestUpdatePackage)
        updateFailure(u"Downloaded file is unexpectedly small (%1 bytes)"_s.arg(got.received));
    // Opened only to report an unreadable file with its own reason; the digest check answers a
    // plain false for that as well as for a mismatch.
    QFile package(path);
    if (!package.open(QIODevice::ReadOnly)) updateFailure(u"The downloaded package cannot be read: "_s + package.errorString());
    if (!digest || !isSha256Digest(*digest)) updateFailure(u"The release carries no valid SHA-256 digest"_s);
}

// Reads the kind from the file's first two bytes. A file that cannot be opened is judged as an
// empty head.
UpdatePackageKind updatePackageKindAt(const QString& path) {
    QFile package(path);
    const QByteArray head = package.open(QIODevice::ReadOnly) ? package.read(2) : QByteArray();
    const auto kind = updatePackageKindOf(head);
    if (!kind) updateFailure(u"الملف اللي نزل مش ملف تثبيت ويندوز سليم."_s);
    return *kind;
}

void startUpdateProgram(QString path, UpdateLauncher& launcher) {
    // The name's extension was chosen before the download and the kind was read from the bytes, so
    // the two can disagree: a program saved as x.zip is started as x.zip.exe.
    if (!path.endsWith(u".exe"_s, Qt::CaseInsensitive)) {
        const QString named = path + u".exe"_s;
        // QFile::rename does not overwrite, so a file left under the new name would make it fail.
        QFile::remove(named);
        if (!QFile::rename(path, named)) updateFailure(u"The package could not be renamed to "_s + named);
        path = named;
    }
    // Directly, not through a command shell that would read the path as a command line.
    launcher.startDetached(QDir::toNativeSeparators(path), {});
}

// Writes a script for this archive next to it in the temporary folder and starts it detached, so
// that it can go on after this process has ended. The install folder is the one that holds the
// running executable.
void startZipUpdatePackage(const QString& archive, const QString& suffix, const UpdateInstallSettings& settings) {
    const QDir folder(settings.temporaryFolder);
    const QString script = folder.filePath(u"apply_tarvo_update_"_s + suffix + u".ps1"_s);
    ZipUpdatePaths paths;
    paths.archive = QDir::toNativeSeparators(archive);
    paths.unpackFolder = QDir::toNativeSeparators(folder.filePath(u"TarvoUpdate_"_s + suffix));
    paths.installFolder = QDir::toNativeSeparators(QFileInfo(settings.runningExecutable).absolutePath());
    paths.runningExecutable = QDir::toNativeSeparators(settings.runningExecutable);
    QFile file(script);
    // Windows PowerShell reads a script without a byte-order mark in the ANSI code page, which would break
    // paths outside it (an Arabic user name).
    const QByteArray text = "\xEF\xBB\xBF" + zipUpdateScript(paths).toUtf8();
    // The write may only fill QFile's buffer, so a full disk can show up as late as the flush; a
    // script cut short must not be started.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size() || !file.flush())
        updateFailure(u"The update script could not be written: "_s + file.errorString());
    file.close();
    settings.launcher->startDetached(u"powershell"_s, {u"-NoProfile"_s, u"-ExecutionPolicy"_s, u"Bypass"_s,
                                                        u"-WindowStyle"_s, u"Hidden"_s, u"-File"_s,
                                                        QDir::toNativeSeparators(script)});
}

}  // namespace

// The download limits and the exit delay keep their defaults. The launcher is a static object, so
// the pointer stays valid for as long as an update runs.
UpdateInstallSettings UpdateInstallSettings::forThisProcess() {
    UpdateInstallSettings settings;
    settings.temporaryFolder = QDir::tempPath();
    settings.runningExecutable = QCoreApplication::applicationFilePath();
    settings.launcher = &systemUpdateLauncher();
    settings.nowMs = [] { return QDateTime::currentMSecsSinceEpoch(); };
    return settings;
}

QCoro::Task<void> downloadAndInstallUpdate(AppUpdateInfo info, UpdateInstallSettings settings,
                                           UpdateInstallReport report,
                                           std::shared_ptr<UpdateCancellation> cancellation) {
    const QUrl address(info.downloadUrl.value_or(QString()).trimmed());
    const QString suffix = updateVersionSuffix(info.latestVersion, info.latestBuild);
    const QString path = updatePackagePath(settings, suffix, updatePackageExtension(address, info.packageKind));
    UpdateDownloadProgress got;
    {
        // The inner scope closes the file before it is checked, renamed or started; Windows
        // refuses to run a program that is still open for writing.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            updateFailure(u"The package file cannot be written: "_s + file.errorString());
        got = co_await downloadUpdatePackage(address, file, report.progress, settings.limits, cancellation);
        if (!file.flush()) updateFailure(u"The package file cannot be written: "_s + file.errorString());
    }
    // The quick checks come first, so a short file or a missing digest fails without hashing the
    // whole package.
    checkUpdatePackage(path, got, info.packageSha256);
    // Hundreds of megabytes: hashed in the pool, with its progress.
    if (!co_await packageFileMatchesSha256(path, info.packageSha256, report.checking))
        updateFailure(u"The package's SHA-256 digest differs from the release's"_s);
    const UpdatePackageKind kind = updatePackageKindAt(path);
    // The last point where a cancellation counts, including one made during the hashing. From here
    // on the update starts and the application ends.
    cancellation->throwIfCancelled();
    if (report.starting) report.starting();
    if (kind == UpdatePackageKind::windowsProgram) {
        startUpdateProgram(path, *settings.launcher);
    } else {
        startZipUpdatePackage(path, suffix, settings);
    }
    // Keeps the event loop running for the delay, 900 ms by default, between the start of the
    // update and the exit.
    QTimer pause;
    pause.setSingleShot(true);
    pause.start(settings.exitDelay);
    co_await pause;
    settings.launcher->exitApplication(0);
}

}  // namespace tarvo
