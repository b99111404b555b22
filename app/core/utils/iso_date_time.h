#pragma once

#include <optional>

class QDateTime;
class QString;

namespace tarvo {

// An ISO-8601 date or date-time ("2024-01-02", "2024-01-02T03:04:05.123456", a space for the "T", an
// optional "Z" or offset) as local time; nothing when it does not parse.
std::optional<QDateTime> parseIsoDateTime(const QString& text);

// Local time with milliseconds and no zone designator: "2024-01-02T03:04:05.123".
QString localIsoDateTime(const QDateTime& value);

// The value's local calendar day, "yyyy-MM-dd" (the year padded to four digits).
QString localCalendarDay(const QDateTime& value);

// The same forms as parseIsoDateTime, keeping the zone or offset the text names ("Z" stays UTC); a text
// without one reads as local time. Nothing when it does not parse.
std::optional<QDateTime> readIsoDateTime(const QString& text);

// ISO 8601 with milliseconds in the zone the value carries: "2024-01-02T03:04:05.123Z",
// "...+02:00", or no designator for local time.
QString isoDateTimeText(const QDateTime& value);

}  // namespace tarvo
