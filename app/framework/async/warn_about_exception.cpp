#include "framework/async/warn_about_exception.h"

#include "framework/async/exception_text.h"

#include <QtCore/QtGlobal>

namespace tarvo {

void warnAboutException(const char* what, const std::exception_ptr& error) noexcept {
    if (!error) return;
    try {
        if (const auto text = exceptionText(error))
            qWarning("%s failed: %s", what, qUtf8Printable(*text));
        else
            qWarning("%s failed with an unknown error", what);
    } catch (...) {
        // Logging must never throw out of a handler of last resort.
    }
}

}  // namespace tarvo
