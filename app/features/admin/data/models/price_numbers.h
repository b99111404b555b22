#pragma once

#include "core/utils/json.h"

#include <QtCore/QString>
#include <optional>

namespace tarvo {

// A price field's number: ASCII digits only (Arabic-Indic digits do not read), a sign, a decimal point
// and an exponent allowed, never infinite or NaN; nothing when blank or unreadable.
std::optional<double> readPriceField(const QString& text);

// A stored price read leniently: a JSON number as it is, anything else through its text form by
// readPriceField; nothing for an absent or null value.
std::optional<double> readPriceValue(const Json* value);

// A typed price as it is kept: a whole number as a JSON integer, any other as a real.
Json priceJson(double value);

// A loaded rule's value in a field: an integer without a point, a real with its decimals (in its
// shortest exact form, "35.0" for a whole real), a text as it is; `fallback` when missing or null.
QString priceFieldText(const Json& rule, const char* key, const QString& fallback);

}  // namespace tarvo
