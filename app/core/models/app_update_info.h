#pragma once

#include <QtCore/QString>
#include <optional>

namespace tarvo {

// The result of one update check. The release's own fields (mandatory flag, address, notes, digest,
// package kind) are set only when an update is available.
struct AppUpdateInfo {
    bool updateAvailable = false;
    bool isMandatory = false;
    std::optional<QString> downloadUrl;
    std::optional<QString> latestVersion;
    std::optional<int> latestBuild;
    std::optional<QString> notes;
    std::optional<QString> currentVersion;
    std::optional<int> currentBuild;
    std::optional<QString> packageSha256;  // as the release gives it
    std::optional<QString> packageKind;    // "portable_zip"; anything else means an installer

    // Nothing available and nothing known: what every failed or empty check gives.
    static AppUpdateInfo noUpdate() { return {}; }

    // True only when the check found the newest release and it is not newer than the installed one.
    bool isUpToDate() const;
    // Neither an update nor a confirmed up-to-date install: the check failed or found nothing to compare,
    // and must be reported as such, never as "the latest version is running".
    bool checkFailed() const { return !updateAvailable && !isUpToDate(); }

    friend bool operator==(const AppUpdateInfo&, const AppUpdateInfo&) = default;
};

}  // namespace tarvo
