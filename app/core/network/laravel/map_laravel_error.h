#pragma once

#include "core/network/laravel/backend_api_exception.h"
#include "core/utils/json.h"

#include <QtCore/QString>
#include <optional>

namespace tarvo {

// The error of an answer outside 200-299, from its decoded body (a JSON object), the answer's
// X-Request-ID header and its status. Public for code that reads raw answers itself.
BackendApiException mapLaravelError(const Json& body, std::optional<QString> requestId, int status);

// The Arabic text shown for a status whose answer carries no message of its own.
QString defaultMessageForStatus(int status);

}  // namespace tarvo
