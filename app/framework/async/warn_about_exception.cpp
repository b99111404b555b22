#include "framework/async/warn_about_exception.h"

#include <QtCore/QtGlobal>
#include <exception>

namespace tarvo {

void warnAboutException(const char* what, const std::exception_ptr& error) noexcept {
    if (!error) return;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        qWarning("%s failed: %s", what, e.what());
    } catch (...) {
        qWarning("%s failed with an unknown error", what);
    }
}

}  // namespace tarvo
