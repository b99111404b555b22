#pragma once

#include <QtCore/QString>
#include <exception>
#include <optional>

namespace tarvo {

// The message of a captured exception; nothing when it is not a std::exception (or there is none).
std::optional<QString> exceptionText(const std::exception_ptr& error);

}  // namespace tarvo
