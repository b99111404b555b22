#pragma once

#include "core/utils/json.h"

#include <QtCore/QString>
#include <optional>

namespace tarvo {

// A user id in any JSON form as trimmed text; none for null or blank.
std::optional<QString> normalizedUserId(const Json& value);

// The id of the user the backend session holds now; none when nobody is signed in.
std::optional<QString> signedInUserId();

}  // namespace tarvo
