/*
 * Picks the message a user sees for a failed sync. The exception is rethrown to sort it by type;
 * whatever returns no message there is then judged by its text, and the general rejection is the
 * last resort.
 */
#include "core/services/sync_failure_message.h"

#include "core/network/laravel/backend_api_exception.h"
#include "core/utils/error_text_form.h"
#include "core/utils/format_error.h"
#include "core/utils/unsupported_operation_error.h"

#include <QtCore/QString>
#include <array>

namespace tarvo {

namespace {

QString unreachable() {
    return u"مش قادرين نوصل للسيستم. اتأكد من النت وجرب تاني."_s;
}

bool looksLikeConnectionFailure(const std::exception_ptr& error) {
    // Compared with lower-cased text, so new fragments must be lower case to match.
    static constexpr std::array fragments{"timeout", "socket", "network", "connection", "clientexception",
                                          "failed host lookup"};
    const QString lower = errorTextForm(error).toLower();
    for (const char* fragment : fragments)
        if (lower.contains(QLatin1String(fragment))) return true;
    return false;
}

}  // namespace

QString syncFailureMessage(const std::exception_ptr& error) {
    const QString rejected = u"السيستم رفض العملية. راجع بيانات الشحنة وجرب تاني."_s;
    // Must come first, since rethrowing a null exception_ptr is undefined.
    if (!error) return rejected;
    try {
        std::rethrow_exception(error);
    } catch (const UnsupportedOperationError& unsupported) {
        const QString message = QString::fromUtf8(unsupported.what());
        return message.isEmpty() ? u"العملية دي مش مدعومة. محتاجة مراجعة."_s : message;
    } catch (const FormatError& unreadable) {
        return QString::fromUtf8(unreadable.what());
    } catch (const BackendApiException& backendError) {
        // Other backend errors leave the try block and still face the text test, so one whose text
        // mentions "network" is reported as unreachable.
        if (backendError.isOffline() || backendError.isTimeout()) return unreachable();
    } catch (...) {
    }
    if (looksLikeConnectionFailure(error)) return unreachable();
    return rejected;
}

}  // namespace tarvo
