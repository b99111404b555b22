/*
 * Reads single values out of JSON records in two steps: presentField or objectField finds the
 * member, and a reader converts it. Absent and null are folded into nullptr in the first step, so
 * the readers test only the pointer. The strict readers throw with the key in the message, and
 * some build on others, as the date-time reader does on the text reader.
 */
#include "core/utils/json_record_fields.h"

#include "core/network/laravel/laravel_json_text.h"
#include "core/utils/finite_number.h"
#include "core/utils/flexible_number.h"
#include "core/utils/format_error.h"
#include "core/utils/iso_date_time.h"
#include "core/utils/type_error.h"

#include <limits>

namespace tarvo {

namespace {

[[noreturn]] void wrongKind(const char* key, const char* expected) {
    throw TypeError(u"\"%1\" must be %2"_s.arg(QString::fromLatin1(key), QString::fromLatin1(expected)));
}

}  // namespace

const Json* presentField(const Json& object, const char* key) {
    // A value that is not an object has no members to the library, so find gives end() and the
    // result is nullptr.
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return nullptr;
    // The pointer leads into the caller's object and is good only while that object lives
    // unchanged.
    return &*found;
}

const Json* objectField(const Json& object, const char* key) {
    const Json* value = presentField(object, key);
    return value && value->is_object() ? value : nullptr;
}

QString requiredTextField(const Json* value, const char* key) {
    if (!value) throw TypeError(u"\"%1\" is required"_s.arg(QString::fromLatin1(key)));
    if (!value->is_string()) wrongKind(key, "a text");
    return value->get<QString>();
}

std::optional<QString> optionalTextField(const Json* value, const char* key) {
    if (!value) return std::nullopt;
    if (!value->is_string()) wrongKind(key, "a text");
    return value->get<QString>();
}

std::optional<qint64> optionalIntegerField(const Json* value, const char* key) {
    if (!value) return std::nullopt;
    // Unsigned numbers come first because is_number_integer is true for them as well. Without the
    // range test 9223372036854775808, one above the largest qint64, would turn negative in the
    // cast.
    if (value->is_number_unsigned()) {
        if (value->get<std::uint64_t>() > std::uint64_t(std::numeric_limits<qint64>::max())) wrongKind(key, "an integer");
        return qint64(value->get<std::uint64_t>());
    }
    if (!value->is_number_integer()) wrongKind(key, "an integer");
    return value->get<qint64>();
}

std::optional<qint64> optionalTruncatedField(const Json* value, const char* key) {
    if (!value) return std::nullopt;
    if (!value->is_number_float()) return optionalIntegerField(value, key);
    // A real number goes through the checked conversion, since casting an out-of-range double to
    // an integer is undefined.
    const std::optional<qint64> truncated = truncateToInteger(value->get<double>());
    if (!truncated) wrongKind(key, "a number within range");
    return truncated;
}

qint64 requiredTruncatedField(const Json* value, const char* key) {
    if (!value) throw TypeError(u"\"%1\" is required"_s.arg(QString::fromLatin1(key)));
    // The dereference holds because the call gives nothing only for nullptr, which is ruled out
    // above; other failures throw.
    return *optionalTruncatedField(value, key);
}

std::optional<bool> optionalBoolField(const Json* value, const char* key) {
    if (!value) return std::nullopt;
    if (!value->is_boolean()) wrongKind(key, "a boolean");
    return value->get<bool>();
}

QDateTime requiredDateTimeField(const Json* value, const char* key) {
    const QString text = requiredTextField(value, key);
    std::optional<QDateTime> moment = readIsoDateTime(text);
    if (!moment) throw FormatError(u"\"%1\" is not an ISO 8601 date-time: %2"_s.arg(QString::fromLatin1(key), text));
    return *moment;
}

std::optional<QDateTime> optionalDateTimeField(const Json* value, const char* key) {
    if (!value) return std::nullopt;
    return requiredDateTimeField(value, key);
}

std::optional<QString> anyTextField(const Json* value) {
    if (!value) return std::nullopt;
    return jsonText(*value);
}

std::optional<QDateTime> lenientDateTimeField(const Json* value) {
    if (!value) return std::nullopt;
    return readIsoDateTime(jsonText(*value));
}

std::optional<double> tolerantNumberField(const Json* value) {
    if (!value) return std::nullopt;
    return flexibleDouble(*value);
}

bool isJsonTrue(const Json* value) { return value && value->is_boolean() && value->get<bool>(); }

// Not the negation of isJsonTrue: for an absent key or a text both return false.
bool isJsonFalse(const Json* value) { return value && value->is_boolean() && !value->get<bool>(); }

}  // namespace tarvo
