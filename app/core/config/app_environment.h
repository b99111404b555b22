#pragma once

#include "core/config/app_variant.h"

#include <QtCore/QString>

namespace tarvo {

// Which edition this build is, from the build settings.
class AppEnvironment {
public:
    static AppVariant variant();
    // The variant's release name ("full"); it keys the release lists and the remembered tenant.
    static QString releaseVariant();
    // The product's Arabic name, the title shown when no tenant name is known.
    static QString appName();
};

}  // namespace tarvo
