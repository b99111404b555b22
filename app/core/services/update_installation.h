#pragma once

#include "core/models/app_update_info.h"
#include "core/services/update_package_download.h"

#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <chrono>
#include <functional>
#include <memory>

namespace tarvo {

class UpdateLauncher;

// Where an update goes and what starts it; forThisProcess() gives the process's, tests their own.
struct UpdateInstallSettings {
    QString temporaryFolder;
    QString runningExecutable;
    UpdateLauncher* launcher = nullptr;
    UpdateDownloadLimits limits;
    std::chrono::milliseconds exitDelay = std::chrono::milliseconds(900);
    std::function<qint64()> nowMs;  // milliseconds since 1970, for a second file name

    static UpdateInstallSettings forThisProcess();
};

// Packages smaller than this are refused: no real installer is.
inline constexpr qint64 smallestUpdatePackage = 64 * 1024;

// What an attempt reports while it runs.
struct UpdateInstallReport {
    std::function<void(UpdateDownloadProgress)> progress;
    // Bytes of the downloaded package checked against its digest so far, of its size.
    std::function<void(qint64 checked, qint64 total)> checking;
    std::function<void()> starting;  // the package passed every check and is about to start
};

// Downloads the release's package into the temporary folder and starts it only when it is whole, at
// least smallestUpdatePackage long, matches the release's SHA-256 digest and starts with the bytes of a
// Windows program or a zip archive: a program directly, a zip through a generated PowerShell script.
// Then ends the application after the exit delay. Throws when any step fails (see downloadUpdatePackage
// for the download's failures) and once cancelled; nothing is started after a failure.
QCoro::Task<void> downloadAndInstallUpdate(AppUpdateInfo info, UpdateInstallSettings settings,
                                           UpdateInstallReport report,
                                           std::shared_ptr<UpdateCancellation> cancellation);

}  // namespace tarvo
