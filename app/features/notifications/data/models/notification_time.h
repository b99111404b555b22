#pragma once

#include "core/utils/json.h"

#include <QtCore/QDateTime>
#include <optional>

namespace tarvo {

// A backend time as local time: a text that is not blank, with or without a zone (a time without one
// is UTC, and a blank may stand for the "T"); nothing for any other value or a text that does not parse.
std::optional<QDateTime> parseNotificationTime(const Json& value);

}  // namespace tarvo
