#pragma once

#include "core/models/app_distribution_status.h"

#include <QtCore/QString>

#include <optional>

namespace tarvo {

// One platform's release of a mobile application.
struct AppPlatformRelease {
    AppDistributionStatus status = AppDistributionStatus::unavailable;
    QString version;
    int buildNumber = 0;
    std::optional<QString> downloadUrl;      // the main package
    std::optional<QString> fileName;         // of the main package
    std::optional<QString> fullDownloadUrl;  // the complete package, for older devices
};

}  // namespace tarvo
