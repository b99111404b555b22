#pragma once

#include "core/utils/json.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// Readers of one value of a backend record. A record is strict about its identity and typed keys: a
// value of the wrong kind fails the whole record with TypeError naming the key, and a date-time text
// that does not read fails it with FormatError. Amounts and free texts are read tolerantly.
//
// `value` is the record's member; nullptr stands for an absent key, and a JSON null counts as absent.

// The member under `key`, or nullptr when it is absent or null.
const Json* presentField(const Json& object, const char* key);
// The member under `key` when it is an object, else nullptr.
const Json* objectField(const Json& object, const char* key);

// Strict readers.
QString requiredTextField(const Json* value, const char* key);
std::optional<QString> optionalTextField(const Json* value, const char* key);
// A JSON integer; a real number (12.0 included) is the wrong kind.
std::optional<qint64> optionalIntegerField(const Json* value, const char* key);
// Any JSON number, truncated toward zero.
std::optional<qint64> optionalTruncatedField(const Json* value, const char* key);
qint64 requiredTruncatedField(const Json* value, const char* key);
std::optional<bool> optionalBoolField(const Json* value, const char* key);
// A text in ISO 8601 (readIsoDateTime).
QDateTime requiredDateTimeField(const Json* value, const char* key);
std::optional<QDateTime> optionalDateTimeField(const Json* value, const char* key);

// Tolerant readers; they never fail.
// Any value in its text form (a number becomes its digits); absent gives nothing.
std::optional<QString> anyTextField(const Json* value);
// The value's text form read as an ISO 8601 date-time; nothing when it does not read.
std::optional<QDateTime> lenientDateTimeField(const Json* value);
// flexibleDouble of the value; nothing when absent or unreadable.
std::optional<double> tolerantNumberField(const Json* value);
// Flags where only the JSON boolean counts: a text "true", a 1 or an absent key is neither.
bool isJsonTrue(const Json* value);
bool isJsonFalse(const Json* value);

// Writers: the value, or JSON null for none (the key stays).
template <typename T>
Json jsonOrNull(const std::optional<T>& value) {
    return value ? Json(*value) : Json(nullptr);
}

}  // namespace tarvo
