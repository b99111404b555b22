/*
 * Confirms an up-to-date install only from two versions that are known and parse.
 */
#include "core/models/app_update_info.h"

#include "core/models/app_release_version.h"

namespace tarvo {

bool AppUpdateInfo::isUpToDate() const {
    if (updateAvailable || !latestVersion || !currentVersion) return false;
    // An unknown build counts as 0, which overrides a "+7" in the version text.
    const auto latest = AppReleaseVersion::tryParse(*latestVersion, QString::number(latestBuild.value_or(0)));
    const auto current = AppReleaseVersion::tryParse(*currentVersion, QString::number(currentBuild.value_or(0)));
    return latest && current && !latest->isNewerThan(*current);
}

}  // namespace tarvo
