#pragma once

#include "core/utils/json.h"

class QString;

namespace tarvo {

// The text a JSON value travels as in queries and is read as for ids and page numbers: a text
// unchanged, integers in decimal, reals in their shortest decimal form with at least one decimal digit
// (2.0 -> "2.0", 0.1 -> "0.1"), booleans "true"/"false", null as an empty text, objects and lists as
// compact JSON.
QString jsonText(const Json& value);

}  // namespace tarvo
