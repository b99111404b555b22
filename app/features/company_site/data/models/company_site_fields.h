#pragma once

#include "core/utils/json.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

namespace tarvo {

// The lenient readers the company site records share; none of them fails.

// The value's text form, trimmed; nothing when absent, null or blank.
std::optional<QString> siteText(const Json* value);
// A boolean as it is, a number when it is not zero, a text only when exactly "true" or "1"; any other
// kind (absent, a list, an object) gives the fallback.
bool siteFlag(const Json* value, bool fallback);
// A list's elements in their trimmed text form, blank ones dropped; anything but a list gives none.
QStringList siteTextList(const Json* value);

}  // namespace tarvo
