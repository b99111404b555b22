/*
 * Works out the backend mode and base address from text settings and rejects a combination the
 * application cannot run with. Nothing is cached: each call reads the settings again, and the
 * address lets the environment win over the build.
 */
#include "core/config/backend_mode_config.h"

#include "core/utils/state_error.h"
#include "tarvo_build_settings.h"

#include <QtCore/QString>

namespace tarvo {

BackendMode BackendModeConfig::mode() { return modeFrom(QString::fromUtf8(build::backendMode)); }

bool BackendModeConfig::isLaravel() { return mode() == BackendMode::laravel; }

bool BackendModeConfig::isSupabase() { return mode() == BackendMode::supabase; }

QString BackendModeConfig::laravelBaseUrl() {
    const QString overridden = qEnvironmentVariable("TARVO_LARAVEL_BASE_URL");
    // A variable that is set but empty counts as unset, so it cannot blank out the built-in
    // address.
    return overridden.isEmpty() ? QString::fromUtf8(build::laravelBaseUrl) : overridden;
}

void BackendModeConfig::assertValid() { assertValid(QString::fromUtf8(build::backendMode), laravelBaseUrl()); }

BackendMode BackendModeConfig::modeFrom(QStringView modeSetting) {
    // " Supabase " selects the retired mode, while an empty or misspelt setting falls through to
    // laravel.
    return modeSetting.trimmed().compare(u"SUPABASE", Qt::CaseInsensitive) == 0 ? BackendMode::supabase
                                                                                  : BackendMode::laravel;
}

void BackendModeConfig::assertValid(QStringView modeSetting, QStringView laravelBaseUrl) {
    // Checked before the address, so a build for the retired mode gets this message even when its
    // address is empty too.
    if (modeFrom(modeSetting) == BackendMode::supabase)
        throw StateError(
            "BACKEND_MODE=SUPABASE is decommissioned: the production system runs only on the Laravel REST "
            "backend. Build with BACKEND_MODE=LARAVEL and LARAVEL_BASE_URL=<production base address>.");
    if (laravelBaseUrl.trimmed().isEmpty())
        throw StateError(
            "LARAVEL mode requires the build setting LARAVEL_BASE_URL: the http or https address of the "
            "backend host, for example LARAVEL_BASE_URL=https://api.example.com.");
}

}  // namespace tarvo
