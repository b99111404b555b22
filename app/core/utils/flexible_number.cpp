/*
 * Chooses a conversion by the JSON type of the value, and sends strings through numberText before
 * parsing them. Other types, such as booleans, null and objects, give nullopt. Range and
 * finiteness checks stand before each narrowing, so an oversized number gives nothing instead of a
 * wrapped one.
 */
#include "core/utils/flexible_number.h"

#include "core/utils/finite_number.h"
#include "core/utils/localized_digits.h"

#include <QtCore/QString>

#include <cmath>
#include <limits>

namespace tarvo {

namespace {

QString numberText(const Json& value) {
    return normalizeLocalizedDigits(value.get<QString>().trimmed());
}

}  // namespace

std::optional<double> flexibleDouble(const Json& value) {
    if (value.is_number()) {
        const double number = value.get<double>();
        if (!std::isfinite(number)) return std::nullopt;
        return number;
    }
    if (value.is_string()) return parseFiniteDouble(numberText(value));
    return std::nullopt;
}

std::optional<qint64> flexibleInt(const Json& value) {
    // Must precede the next test, since is_number_integer is true for unsigned values as well and
    // would let one above the qint64 maximum turn negative.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<qint64>::max())) return std::nullopt;
        return static_cast<qint64>(number);
    }
    if (value.is_number_integer()) return value.get<qint64>();
    if (value.is_number_float()) {
        const double number = value.get<double>();
        if (!std::isfinite(number)) return std::nullopt;
        // A JSON number 2.9 gives 2 here, whereas the text "2.9" is rounded to 3 below.
        return truncateToInteger(number);
    }
    if (!value.is_string()) return std::nullopt;
    const QString text = numberText(value);
    // Tried before the double so that large integers stay exact: "9007199254740993" read as a
    // double would become 9007199254740992.
    if (const auto integer = parseInteger(text)) return integer;
    // Takes texts such as "1e3", which gives 1000. An integer text too large for qint64 also comes
    // here and is refused by roundToInteger.
    if (const auto real = parseFiniteDouble(text)) return roundToInteger(*real);
    return std::nullopt;
}

}  // namespace tarvo
