#pragma once

#include "core/network/laravel/backend_api_exception.h"

#include <optional>

namespace tarvo {

// The message for a rejected account form (e-mail taken or malformed, password confirmation or length)
// read from the backend's field errors; nothing when none of those fields explains the failure.
std::optional<QString> accountFieldMessage(const BackendApiException::FieldErrors& fieldErrors);

}  // namespace tarvo
