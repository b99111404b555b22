/*
 * Tells a refusal from an ordinary load failure, first by backend status, then by words in the
 * error's text.
 */
#include "features/branches/data/models/metric_result.h"

#include "core/network/laravel/backend_api_exception.h"
#include "core/utils/error_text_form.h"

namespace tarvo {

bool isMetricRefusal(const std::exception_ptr& failure) {
    // Rethrowing a null exception_ptr is undefined behaviour, so this must come first.
    if (!failure) return false;
    try {
        // Rethrown to learn its type; other statuses and other exceptions fall through to the text
        // check.
        std::rethrow_exception(failure);
    } catch (const BackendApiException& backendError) {
        // Its text form names no server words, so the status tells a refusal.
        if (backendError.status() == 401 || backendError.status() == 403) return true;
    } catch (...) {
    }
    return hasMetricRefusalMarker(failure);
}

bool hasMetricRefusalMarker(const std::exception_ptr& failure) {
    if (!failure) return false;
    const QString text = errorTextForm(failure).toLower();
    return text.contains(u"permission denied"_s) || text.contains(u"not allowed"_s) || text.contains(u"42501"_s);
}

}  // namespace tarvo
