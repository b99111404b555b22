/*
 * Parses text and converts doubles to integers, giving nullopt for what cannot be represented;
 * rounding and truncation both end in inInt64Range, which checks the range before the cast.
 */
#include "core/utils/finite_number.h"

#include <QtCore/QString>

#include <cmath>

namespace tarvo {

namespace {

// 2^63 is exact in a double; every integral double in [-2^63, 2^63) fits in qint64.
constexpr double kInt64Limit = 9223372036854775808.0;

std::optional<qint64> inInt64Range(double integral) {
    // Casting an out-of-range double is undefined behaviour. The negated form also refuses NaN,
    // for which both comparisons are false.
    if (!(integral >= -kInt64Limit && integral < kInt64Limit)) return std::nullopt;
    return static_cast<qint64>(integral);
}

}  // namespace

std::optional<double> parseFiniteDouble(const QString& text) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<qint64> parseInteger(const QString& text) {
    bool ok = false;
    const qint64 value = text.toLongLong(&ok, 10);
    if (!ok) return std::nullopt;
    return value;
}

// 2.5 becomes 3 and -2.5 becomes -3, where truncateToInteger gives 2 and -2.
std::optional<qint64> roundToInteger(double value) { return inInt64Range(std::round(value)); }

std::optional<qint64> truncateToInteger(double value) { return inInt64Range(std::trunc(value)); }

}  // namespace tarvo
