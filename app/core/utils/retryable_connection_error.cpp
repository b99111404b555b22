/*
 * Sorts an error by rethrowing it: a backend exception is asked for its offline and timeout flags,
 * and whatever they leave undecided is judged by phrases in the error's text.
 */
#include "core/utils/retryable_connection_error.h"

#include "core/network/laravel/backend_api_exception.h"
#include "core/utils/error_text_form.h"

#include <QtCore/QString>
#include <array>

namespace tarvo {

bool isRetryableConnectionError(const std::exception_ptr& error) {
    if (!error) return false;
    try {
        std::rethrow_exception(error);
    } catch (const BackendApiException& backendError) {
        // With neither flag set the error falls through, so its text can still match below.
        if (backendError.isOffline() || backendError.isTimeout()) return true;
    } catch (...) {
    }
    static constexpr std::array fragments{
        "timeouterror",        "timed out",           "failed host lookup",     "connection reset",
        "connection closed",   "network is unreachable", "network request failed", "xmlhttprequest error",
        "fetch failed",
    };
    // Lowercased because the fragments are all lower case.
    const QString lower = errorTextForm(error).toLower();
    for (const char* fragment : fragments)
        if (lower.contains(QLatin1String(fragment))) return true;
    return false;
}

}  // namespace tarvo
