#pragma once

#include "core/utils/json.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// The reading rules the three HR records share. Texts, integers, flags and dates are strict: a value of
// the wrong kind throws TypeError naming the key, a date text that does not read throws FormatError. A
// JSON null counts as an absent key. Amounts are tolerant and never fail.

// flexibleDouble of the member; `fallback` when absent or unreadable.
double hrAmount(const Json& object, const char* key, double fallback = 0);
// flexibleDouble of the member; none when absent or unreadable.
std::optional<double> hrOptionalAmount(const Json& object, const char* key);
// A JSON integer; `fallback` when absent.
qint64 hrInteger(const Json& object, const char* key, qint64 fallback);
// A JSON boolean; `fallback` when absent.
bool hrFlag(const Json& object, const char* key, bool fallback);
// A text or nothing.
std::optional<QString> hrText(const Json& object, const char* key);
// A required text.
QString hrRequiredText(const Json& object, const char* key);
// An ISO 8601 date or date-time in the zone the text names (a plain date is local midnight).
QDateTime hrRequiredDate(const Json& object, const char* key);
std::optional<QDateTime> hrDate(const Json& object, const char* key);
// The same moment in local time.
std::optional<QDateTime> hrLocalMoment(const Json& object, const char* key);
// A nested object, or none when absent; another kind throws TypeError.
const Json* hrNestedObject(const Json& object, const char* key);

// The date part of the value in its own zone: "YYYY-MM-DD".
QString hrDayText(const QDateTime& value);

}  // namespace tarvo
