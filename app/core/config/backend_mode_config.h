#pragma once

#include "core/config/backend_mode.h"

#include <QtCore/QString>
#include <QtCore/QStringView>

namespace tarvo {

// The backend this build talks to, from the build settings BACKEND_MODE and LARAVEL_BASE_URL.
// The overloads that take the settings as arguments hold the rules; the others apply them to this
// build's values.
class BackendModeConfig {
public:
    static BackendMode mode();
    static bool isLaravel();
    static bool isSupabase();
    // The backend's base address: the build setting, or TARVO_LARAVEL_BASE_URL when that is set (a
    // hook for end-to-end tests against a local backend).
    static QString laravelBaseUrl();
    // Throws StateError when this build cannot reach its backend; runs before any request.
    static void assertValid();

    // "supabase" in any case, blanks around it allowed, selects the retired mode; anything else REST.
    static BackendMode modeFrom(QStringView modeSetting);
    static void assertValid(QStringView modeSetting, QStringView laravelBaseUrl);
};

}  // namespace tarvo
