#include "core/config/installed_app_version.h"

#include "tarvo_build_settings.h"

namespace tarvo {

// The host's version block is written from the same build settings.
InstalledAppVersion installedAppVersion() {
    return {QString::fromUtf8(build::appVersion), QString::number(build::appBuildNumber)};
}

}  // namespace tarvo
