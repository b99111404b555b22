/*
 * Implements the lenient reading rules that the finance models share. Two free functions turn a
 * JSON value into an amount or a count, and FinanceFields applies them to the members of one
 * object. Its lookups treat anything but an object as having no members, so callers get zero,
 * empty or unset results without checking shapes themselves.
 */
#include "features/money/data/models/finance_fields.h"

#include "core/network/laravel/laravel_json_text.h"
#include "core/utils/finite_number.h"
#include "core/utils/flexible_number.h"
#include "core/utils/json_record_fields.h"
#include "core/utils/localized_digits.h"

#include <limits>

namespace tarvo {

double financeAmount(const Json& value) {
    if (value.is_null()) return 0;
    if (value.is_number()) return flexibleDouble(value).value_or(0);
    // Digits are normalized and outer spaces trimmed before parsing, so " 12.5 " gives 12.5 and
    // "abc" gives 0.
    return parseFiniteDouble(normalizeLocalizedDigits(jsonText(value).trimmed())).value_or(0);
}

qint64 financeCount(const Json& value) {
    // The unsigned case has to come first, because the JSON library also reports unsigned numbers
    // as integers and the signed read below would wrap large ones to negative.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        // The largest qint64 is 9223372036854775807; one more reads as 0 rather than as a negative
        // count.
        return number > std::uint64_t(std::numeric_limits<qint64>::max()) ? 0 : qint64(number);
    }
    if (value.is_number_integer()) return value.get<qint64>();
    if (value.is_number_float()) return truncateToInteger(value.get<double>()).value_or(0);
    if (value.is_null()) return 0;
    return parseInteger(normalizeLocalizedDigits(jsonText(value).trimmed())).value_or(0);
}

const Json* FinanceFields::member(const char* key) const {
    // The object check comes first so that the key lookup runs on objects alone.
    return object_.is_object() ? presentField(object_, key) : nullptr;
}

bool FinanceFields::isSet(const char* key) const {
    const Json* value = member(key);
    // Blankness is tested on strings alone, so the number 0 and the boolean false count as set.
    return value && !(value->is_string() && jsonText(*value).trimmed().isEmpty());
}

double FinanceFields::amount(const char* key) const {
    const Json* value = member(key);
    return value ? financeAmount(*value) : 0;
}

qint64 FinanceFields::count(const char* key) const {
    const Json* value = member(key);
    return value ? financeCount(*value) : 0;
}

std::optional<qint64> FinanceFields::optionalCount(const char* key) const {
    const Json* value = member(key);
    if (!value) return std::nullopt;
    return financeCount(*value);
}

QString FinanceFields::text(const char* key) const { return anyTextField(member(key)).value_or(QString()); }

std::optional<QDateTime> FinanceFields::time(const char* key) const { return lenientDateTimeField(member(key)); }

bool FinanceFields::flag(const char* key) const {
    const Json* value = member(key);
    return value && value->is_boolean() && value->get<bool>();
}

const Json* FinanceFields::object(const char* key) const { return object_.is_object() ? objectField(object_, key) : nullptr; }

}  // namespace tarvo
