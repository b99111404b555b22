/*
 * Gives GoogleTest a one-line text for an AppUpdateInfo, which it finds through the argument's
 * namespace when a check fails.
 */
#pragma once

#include "core/models/app_update_info.h"

#include <optional>
#include <ostream>

namespace tarvo {

// Readable failure messages for update results.
inline void PrintTo(const AppUpdateInfo& info, std::ostream* os) {
    // The quotes keep a missing value, none, apart from a string that reads "none".
    const auto text = [](const std::optional<QString>& value) {
        return value ? '"' + value->toStdString() + '"' : std::string("none");
    };
    // Builds follow their version after a plus sign: version 1.2 with build 7 prints as "1.2"+7,
    // and without a build as "1.2"+none.
    const auto number = [](const std::optional<int>& value) { return value ? std::to_string(*value) : "none"; };
    *os << "{available " << info.updateAvailable << ", mandatory " << info.isMandatory << ", url "
        << text(info.downloadUrl) << ", latest " << text(info.latestVersion) << "+" << number(info.latestBuild)
        << ", current " << text(info.currentVersion) << "+" << number(info.currentBuild) << ", notes "
        << text(info.notes) << ", sha256 " << text(info.packageSha256) << ", kind " << text(info.packageKind) << "}";
}

}  // namespace tarvo
