/*
 * Rethrows the captured exception to find out its type in the catch clauses, and reads a standard
 * exception's message as UTF-8.
 */
#include "framework/async/exception_text.h"

namespace tarvo {

std::optional<QString> exceptionText(const std::exception_ptr& error) {
    if (!error) return std::nullopt;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace tarvo
