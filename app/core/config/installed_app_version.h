#pragma once

#include <QtCore/QString>

namespace tarvo {

// The version of the running program as its version block gives it: the version text and the build
// number text.
struct InstalledAppVersion {
    QString version;
    QString buildNumber;
};

InstalledAppVersion installedAppVersion();

}  // namespace tarvo
