#pragma once

#include <optional>

class QString;

namespace tarvo {

// A decimal as people type or paste it: localized digits, spaces and Arabic thousands separators
// allowed, "٫", "." or "," as the decimal mark. With both "," and ".", the later one is the decimal
// mark and the other groups thousands; a lone "," is a decimal mark ("1,234" is 1.234). Nothing when
// the text is no finite number.
std::optional<double> parseLocalizedDecimal(const QString& text);

}  // namespace tarvo
