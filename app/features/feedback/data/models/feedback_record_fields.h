#pragma once

#include "core/utils/json.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// The tolerant readers every feedback record uses; none of them fails on a missing or ill-typed value.
// A JSON null counts as missing.

// The value's text form (a number becomes its digits), or `fallback` when missing.
QString feedbackText(const Json& object, const char* key, const QString& fallback = {});
// The value's text form, or none when missing.
std::optional<QString> feedbackOptionalText(const Json& object, const char* key);
// The text form parsed as a whole number, or `fallback` when missing or unparsable.
int feedbackCount(const Json& object, const char* key, int fallback);
// True only for the JSON boolean true or the number 1; the text "1" or "true" is false.
bool feedbackFlag(const Json& object, const char* key);
// The text form read as an ISO 8601 date-time, or `now` when missing or unparsable.
QDateTime feedbackTime(const Json& object, const char* key, const QDateTime& now);
// The value when it is an object, else an empty object.
Json feedbackObject(const Json& object, const char* key);

// The default author names, in the application's language at the moment of reading.
QString defaultFeedbackUserName();
QString defaultFeedbackTeamName();

}  // namespace tarvo
