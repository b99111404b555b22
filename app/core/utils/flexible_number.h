#pragma once

#include "core/utils/json.h"

#include <QtCore/QtGlobal>

#include <optional>

namespace tarvo {

// Tolerant readers of JSON numbers that the backend or a file may send as text. Text is trimmed and
// its localized digits are turned into ASCII ones first. Anything else, and any text that is no
// finite number, gives nothing.

// A number gives its value; a text its decimal or exponent value.
std::optional<double> flexibleDouble(const Json& value);

// An integer gives itself and a real number its value truncated toward zero; a text is read as an
// integer, else as a real number rounded to the nearest integer (halves away from zero).
std::optional<qint64> flexibleInt(const Json& value);

}  // namespace tarvo
