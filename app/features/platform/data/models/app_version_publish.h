#pragma once

#include "core/models/app_release_version.h"
#include "core/utils/json.h"
#include "features/platform/data/models/app_version_model.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>
#include <stdexcept>

namespace tarvo {

// What a new release is published with.
struct AppVersionDraft {
    QString platform;
    QString appVariant;
    QString version;
    int buildNumber = 0;
    bool isMandatory = false;
    QString downloadUrl;
    QString releaseNotes;
};

// A release refused by its own rules; its text is meant for the user.
class AppVersionRuleError : public std::runtime_error {
public:
    explicit AppVersionRuleError(const QString& message);
    ~AppVersionRuleError() override;
};

// An https address with a host: the update check downloads and starts what it names.
bool isHttpsDownloadAddress(const QString& text);

// The draft with its version, address and notes trimmed, once it passes the rules of a release, in order:
// a known platform and variant (std::invalid_argument naming "platform" or "appVariant"), then as
// AppVersionRuleError: courier and employee only on Android, a canonical x.y.z version, a build above 0,
// a download address unless on the web, and an https one when given.
AppVersionDraft checkedAppVersionDraft(AppVersionDraft draft);

// The greatest release of that exact platform and variant; releases whose version does not read are skipped.
std::optional<AppReleaseVersion> latestReleaseOf(const QList<AppVersionModel>& releases, const QString& platform,
                                                 const QString& appVariant);

// Throws StateError "Release 1.4.0+12 must be newer than current 1.4.0+12 for windows" unless the checked
// draft is greater than the latest release of its platform and variant in `releases`.
void requireNewerRelease(const AppVersionDraft& draft, const QList<AppVersionModel>& releases);

// "platform", "app_variant", "version", "build_number", "is_mandatory", then "download_url" and
// "release_notes" only when not empty.
Json appVersionPublishBody(const AppVersionDraft& draft);

}  // namespace tarvo
