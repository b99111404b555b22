/*
 * Holds the rules a new release must pass before it is published, and builds the request body. The
 * steps build on each other: checkedAppVersionDraft trims and validates, requireNewerRelease
 * compares the checked draft with the releases already listed, and appVersionPublishBody turns it
 * into JSON. The last two do no trimming, so they need the draft the first one returned. Version
 * and build are joined into one AppReleaseVersion for comparing, and a refusal is an exception.
 */
#include "features/platform/data/models/app_version_publish.h"

#include "core/utils/state_error.h"

#include <QtCore/QStringList>
#include <QtCore/QUrl>

namespace tarvo {

namespace {

const QStringList& platforms() {
    static const QStringList values{u"android"_s, u"windows"_s, u"web"_s};
    return values;
}

const QStringList& variants() {
    static const QStringList values{u"full"_s, u"courier"_s, u"employee"_s};
    return values;
}

[[noreturn]] void unsupported(const char* name, const char* message, const QString& value) {
    // The three texts go in through one arg call, so a refused value that itself contains %1
    // appears as it was given.
    throw std::invalid_argument(
        u"Invalid argument (%1): %2: \"%3\""_s.arg(QString::fromLatin1(name), QString::fromLatin1(message), value)
            .toStdString());
}

std::optional<AppReleaseVersion> releaseVersion(const QString& version, int build) {
    std::optional<AppReleaseVersion> parsed = AppReleaseVersion::tryParse(version);
    if (parsed) parsed->build = build;
    return parsed;
}

}  // namespace

AppVersionRuleError::AppVersionRuleError(const QString& message) : std::runtime_error(message.toStdString()) {}
AppVersionRuleError::~AppVersionRuleError() = default;

bool isHttpsDownloadAddress(const QString& text) {
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    return url.isValid() && url.scheme().compare(u"https"_s, Qt::CaseInsensitive) == 0 && !url.host().isEmpty();
}

AppVersionDraft checkedAppVersionDraft(AppVersionDraft draft) {
    draft.version = draft.version.trimmed();
    draft.downloadUrl = draft.downloadUrl.trimmed();
    draft.releaseNotes = draft.releaseNotes.trimmed();
    // Platform and variant must match exactly, since neither is trimmed or changed in case first:
    // "Android" with a capital is refused.
    if (!platforms().contains(draft.platform)) unsupported("platform", "Unsupported platform", draft.platform);
    if (!variants().contains(draft.appVariant)) unsupported("appVariant", "Unsupported app variant", draft.appVariant);
    if (draft.platform != u"android" && draft.appVariant != u"full")
        throw AppVersionRuleError(u"Courier and employee variants are Android-only"_s);
    if (!AppReleaseVersion::isCanonical(draft.version)) throw AppVersionRuleError(u"Version must use x.y.z format"_s);
    if (draft.buildNumber < 1) throw AppVersionRuleError(u"Build number must be greater than zero"_s);
    if (draft.platform != u"web" && draft.downloadUrl.isEmpty())
        throw AppVersionRuleError(u"Windows and Android releases require a download URL"_s);
    // Plain http is refused too: the update check starts what it downloads.
    if (!draft.downloadUrl.isEmpty() && !isHttpsDownloadAddress(draft.downloadUrl))
        throw AppVersionRuleError(u"Download URL must be HTTPS"_s);
    return draft;
}

std::optional<AppReleaseVersion> latestReleaseOf(const QList<AppVersionModel>& releases, const QString& platform,
                                                 const QString& appVariant) {
    std::optional<AppReleaseVersion> latest;
    for (const AppVersionModel& release : releases) {
        if (release.platform != platform || release.appVariant != appVariant) continue;
        const std::optional<AppReleaseVersion> version = releaseVersion(release.version, release.buildNumber);
        // Only a newer version replaces the one held, so among equal releases the first in the
        // list stays.
        if (version && (!latest || version->isNewerThan(*latest))) latest = version;
    }
    return latest;
}

void requireNewerRelease(const AppVersionDraft& draft, const QList<AppVersionModel>& releases) {
    const std::optional<AppReleaseVersion> next = releaseVersion(draft.version, draft.buildNumber);
    if (!next) throw AppVersionRuleError(u"Version must use x.y.z format"_s);
    const std::optional<AppReleaseVersion> latest = latestReleaseOf(releases, draft.platform, draft.appVariant);
    // With no earlier release for this platform and variant, the draft passes. The same version
    // and build again is refused, because equal is not newer.
    if (latest && !next->isNewerThan(*latest))
        throw StateError(u"Release %1 must be newer than current %2 for %3"_s.arg(next->toString(), latest->toString(),
                                                                                 draft.platform));
}

Json appVersionPublishBody(const AppVersionDraft& draft) {
    Json body = Json::object();
    body["platform"] = draft.platform;
    body["app_variant"] = draft.appVariant;
    body["version"] = draft.version;
    body["build_number"] = draft.buildNumber;
    body["is_mandatory"] = draft.isMandatory;
    if (!draft.downloadUrl.isEmpty()) body["download_url"] = draft.downloadUrl;
    if (!draft.releaseNotes.isEmpty()) body["release_notes"] = draft.releaseNotes;
    return body;
}

}  // namespace tarvo
