#pragma once

#include "core/utils/json.h"

#include <QtCore/QString>
#include <optional>

namespace tarvo {

// The text under `key` of a JSON object; nothing when the key is absent or null. Any other kind
// throws TypeError naming the key.
std::optional<QString> optionalJsonText(const Json& object, const char* key);

}  // namespace tarvo
