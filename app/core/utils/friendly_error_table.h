#pragma once

#include <optional>

class QString;

namespace tarvo {

// The fixed message for a server error text meant for programmers (payroll, dispatch, custody, invoice,
// template and key rules, duplicates, lost connections), in the interface language; the fragments are
// tried in their fixed order on the trimmed text without diacritics, and the first match wins. Nothing
// when no fragment matches.
std::optional<QString> friendlyTableMessage(const QString& cleanedText);

}  // namespace tarvo
