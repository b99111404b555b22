/*
 * Runs an update check as a coroutine: release records from the backend and then the manifest go
 * into one list, the newest is selected, and that one is compared with the installed version.
 * Failures inside the backend step are contained there, so the manifest is still consulted; later
 * ones end the check with no update. The order of the list matters, because an equal version
 * replaces an earlier record only when it was created strictly later.
 */
#include "core/services/version_service.h"

#include "core/config/app_environment.h"
#include "core/config/backend_mode_config.h"
#include "core/config/release_manifest_address.h"
#include "core/network/laravel/apis/laravel_platform_api.h"
#include "core/network/laravel/laravel_tarvo_backend.h"
#include "core/services/release_candidate.h"
#include "core/services/release_manifest.h"
#include "core/services/update_address_rule.h"
#include "framework/async/exception_text.h"
#include "framework/async/with_timeout.h"

#include <QtCore/QDebug>
#include <stdexcept>

namespace tarvo {

namespace {

namespace candidate = release_candidate;

// Any variant other than "full" is paired with "full", not just "admin".
QString otherVariant(const QString& variant) { return variant == u"full" ? u"admin"_s : u"full"_s; }

QString failureText(const std::exception_ptr& error) {
    return exceptionText(error).value_or(u"unknown error"_s);
}

// Adds the backend's releases of the build's variant, then of the other one; the first failure ends
// the step and keeps what was added.
QCoro::Task<void> addBackendCandidates(VersionService::BackendAccess backendAccess,
                                       VersionServiceSettings settings, QList<Json>& candidates) {
    // The list is a reference into the caller's coroutine frame, which stays alive because the
    // caller awaits this task; the other arguments are copies held in this frame.
    try {
        LaravelTarvoBackend& backend = backendAccess();
        // Tested before a request is made; the throw lands in the catch below and ends only the
        // backend step.
        if (!isAllowedUpdateAddress(backend.baseUrl()))
            throw std::runtime_error("release lists are read over https only");
        LaravelPlatformApi api(backend);
        const QList<Json> own =
            co_await withTimeout(api.latestAppVersions(settings.releaseVariant), settings.ownVariantLimit);
        // Appended before the second request starts, so a timeout on the other variant doesn't
        // lose this build's own releases.
        candidates.append(own);
        const QList<Json> other =
            co_await withTimeout(api.latestAppVersions(otherVariant(settings.releaseVariant)), settings.otherVariantLimit);
        candidates.append(other);
    } catch (...) {
        qDebug().noquote() << "Primary backend update check warning: " + failureText(std::current_exception());
    }
}

// Has three outcomes: no update when either version can't be parsed, the version details alone
// when there is nothing to offer, and a full offer otherwise.
AppUpdateInfo compareWithInstalled(const Json& chosen, const InstalledAppVersion& installedApp) {
    const QString version = candidate::text(chosen, "version").value_or(QString()).trimmed();
    const auto latest = candidate::version(chosen);
    const auto installed = AppReleaseVersion::tryParse(installedApp.version, installedApp.buildNumber);
    if (!installed || !latest) {
        qDebug().noquote() << "Invalid update version metadata. installed=" + installedApp.version + "+" +
                                  installedApp.buildNumber + ", latest=" + version + "+" +
                                  candidate::text(chosen, "build_number").value_or(QString());
        return AppUpdateInfo::noUpdate();
    }
    AppUpdateInfo info;
    info.latestVersion = version;
    info.latestBuild = latest->build;
    info.currentVersion = installedApp.version;
    info.currentBuild = installed->build;
    const QString address = candidate::downloadAddress(chosen);
    // An equal or older release, or one without an address, returns here with both versions filled
    // in but none of the offer fields set.
    if (!latest->isNewerThan(*installed) || address.isEmpty()) return info;
    info.updateAvailable = true;
    info.isMandatory = candidate::isMandatory(chosen);
    info.downloadUrl = address;
    info.notes = candidate::text(chosen, "release_notes");
    info.packageSha256 = candidate::text(chosen, "sha256");
    info.packageKind = candidate::text(chosen, "package_type");
    return info;
}

// A free function taking its arguments by value, so the coroutine frame owns them; a member
// coroutine would hold only a pointer to the service and break if that were destroyed during an
// await.
QCoro::Task<AppUpdateInfo> runCheck(VersionService::BackendAccess backend, VersionServiceSettings settings) {
    try {
        if (settings.retiredBackendMode) co_return AppUpdateInfo::noUpdate();
        QList<Json> candidates;
        co_await addBackendCandidates(backend, settings, candidates);
        const std::optional<Json> fromManifest =
            co_await fetchManifestCandidate(settings.manifestAddress, settings.releaseVariant, settings.manifestLimit);
        if (fromManifest) candidates.append(*fromManifest);
        if (candidates.isEmpty()) co_return AppUpdateInfo::noUpdate();
        const std::optional<Json> chosen = VersionService::selectLatestRelease(candidates);
        if (!chosen) {
            qDebug().noquote() << "No valid app_versions release found for windows";
            co_return AppUpdateInfo::noUpdate();
        }
        AppUpdateInfo info = compareWithInstalled(*chosen, settings.installed);
        co_return info;
    } catch (...) {
        qDebug().noquote() << "Error checking for updates: " + failureText(std::current_exception());
        co_return AppUpdateInfo::noUpdate();
    }
}

// Whether `challenger`, of the same version as `best`, was created strictly later.
bool createdLater(const Json& challenger, const Json& best) {
    const auto challengerAt = candidate::createdAtMs(challenger);
    // A challenger without a creation time can't win a tie, while a dated one beats an undated
    // best.
    if (!challengerAt) return false;
    const auto bestAt = candidate::createdAtMs(best);
    return !bestAt || *challengerAt > *bestAt;
}

}  // namespace

VersionServiceSettings VersionServiceSettings::forThisBuild() {
    // The three time limits keep the defaults from their declarations.
    VersionServiceSettings settings;
    settings.releaseVariant = AppEnvironment::releaseVariant();
    settings.manifestAddress = releaseManifestAddress();
    settings.installed = installedAppVersion();
    settings.retiredBackendMode = BackendModeConfig::isSupabase();
    return settings;
}

VersionService::VersionService(BackendAccess backend, VersionServiceSettings settings)
    : backend_(std::move(backend)), settings_(std::move(settings)) {}

QCoro::Task<AppUpdateInfo> VersionService::checkForUpdates() const { return runCheck(backend_, settings_); }

std::optional<Json> VersionService::selectLatestRelease(const QList<Json>& candidates) {
    std::optional<Json> best;
    std::optional<AppReleaseVersion> bestVersion;
    for (const Json& next : candidates) {
        const auto version = candidate::version(next);
        if (!version) continue;
        // Runs before the versions are compared: with 1.9 already held with an address, a 2.0
        // without one is passed over.
        if (best && candidate::downloadAddress(next).isEmpty() && !candidate::downloadAddress(*best).isEmpty())
            continue;
        // The first usable candidate has nothing to compare with and counts as newer. Both
        // optionals are set together below, so an order of 0 implies that best holds a value.
        const int order = bestVersion ? version->compareTo(*bestVersion) : 1;
        if (order < 0 || (order == 0 && !createdLater(next, *best))) continue;
        best = next;
        bestVersion = version;
    }
    return best;
}

}  // namespace tarvo
