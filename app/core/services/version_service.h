#pragma once

#include "core/config/installed_app_version.h"
#include "core/models/app_update_info.h"
#include "core/utils/json.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <chrono>
#include <functional>
#include <optional>

namespace tarvo {

class LaravelTarvoBackend;

// What one update check works with; forThisBuild() gives the process's values, tests their own.
struct VersionServiceSettings {
    QString releaseVariant;
    QString manifestAddress;  // empty: no manifest is read
    InstalledAppVersion installed;
    bool retiredBackendMode = false;  // the hosted-database mode: there is nothing to ask
    std::chrono::milliseconds ownVariantLimit = std::chrono::seconds(8);
    std::chrono::milliseconds otherVariantLimit = std::chrono::seconds(6);
    std::chrono::milliseconds manifestLimit = std::chrono::seconds(6);

    static VersionServiceSettings forThisBuild();
};

// Finds the newest Windows release among the backend's latest releases (this build's variant, then the
// other of "full" and "admin") and the release manifest, and compares it with the installed version.
class VersionService {
public:
    // The client is asked for inside the check, so a backend that cannot be set up only ends that step.
    using BackendAccess = std::function<LaravelTarvoBackend&()>;

    VersionService(BackendAccess backend, VersionServiceSettings settings);

    // One check. Never fails: any failure gives AppUpdateInfo::noUpdate(), with a line in the debug log.
    // The task keeps what it needs, so this object may go while it runs.
    QCoro::Task<AppUpdateInfo> checkForUpdates() const;

    // The newest candidate that parses, in list order: one without a usable download address never
    // replaces one with an address, and of two equal versions the later "created_at" wins.
    static std::optional<Json> selectLatestRelease(const QList<Json>& candidates);

private:
    BackendAccess backend_;
    VersionServiceSettings settings_;
};

}  // namespace tarvo
