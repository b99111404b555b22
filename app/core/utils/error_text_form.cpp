/*
 * Rethrows the stored exception to learn its type and turns it into text; the specific types are
 * caught before std::exception, whose handler would otherwise take those derived from it.
 */
#include "core/utils/error_text_form.h"

#include "core/network/laravel/backend_api_exception.h"
#include "framework/async/timeout_error.h"

#include <QtCore/QString>

namespace tarvo {

QString errorTextForm(const std::exception_ptr& error) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const BackendApiException& backendError) {
        return backendError.toString();
    } catch (const TimeoutError& timeout) {
        return u"TimeoutError: "_s + QString::fromUtf8(timeout.what());
    } catch (const std::exception& other) {
        return QString::fromUtf8(other.what());
    } catch (...) {
        return {};
    }
}

}  // namespace tarvo
