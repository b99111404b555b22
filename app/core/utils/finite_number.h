#pragma once

#include <QtCore/QtGlobal>

#include <optional>

class QString;

namespace tarvo {

// A decimal or exponent number written with ASCII digits, surrounding white space allowed. Nothing when
// it does not parse or would be infinite or NaN ("inf", "nan", "1e999"): such input is unreadable.
std::optional<double> parseFiniteDouble(const QString& text);

// A base-10 integer written with ASCII digits and an optional sign; nothing when it does not fit.
std::optional<qint64> parseInteger(const QString& text);

// The value rounded to the nearest integer, halves away from zero; nothing outside the 64-bit range.
std::optional<qint64> roundToInteger(double value);

// The value truncated toward zero; nothing outside the 64-bit range.
std::optional<qint64> truncateToInteger(double value);

}  // namespace tarvo
