#pragma once

#include <exception>

namespace tarvo {

// Logs a failure nobody is left to handle: `what` names the work ("saving the draft"), followed by the
// exception's own message.
void warnAboutException(const char* what, const std::exception_ptr& error) noexcept;

}  // namespace tarvo
