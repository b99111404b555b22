#pragma once

#include "core/utils/json.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// One published release of the application as the backend lists it.
struct AppVersionModel {
    QString id;
    QString platform;
    QString appVariant = u"full"_s;
    QString version;
    int buildNumber = 0;
    bool isMandatory = false;
    std::optional<QString> downloadUrl;
    QDateTime createdAt;

    // Strict: "id", "platform", "version" and "created_at" (ISO 8601) texts, "build_number" a JSON integer
    // (a number written as text is refused), "is_mandatory" a boolean (false when absent), "app_variant"
    // ("full" when absent), "download_url" and "release_notes" texts or null. Any other kind throws
    // TypeError, an unreadable date FormatError.
    static AppVersionModel fromJson(const Json& json);

    friend bool operator==(const AppVersionModel&, const AppVersionModel&) = default;
};

}  // namespace tarvo
