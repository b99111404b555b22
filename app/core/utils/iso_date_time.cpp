/*
 * Reads and writes date-times through Qt's ISO format. parseIsoDateTime is readIsoDateTime
 * followed by a conversion to local time, so both accept the same texts.
 */
#include "core/utils/iso_date_time.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>

namespace tarvo {

std::optional<QDateTime> parseIsoDateTime(const QString& text) {
    const std::optional<QDateTime> parsed = readIsoDateTime(text);
    if (!parsed) return std::nullopt;
    return parsed->toLocalTime();
}

std::optional<QDateTime> readIsoDateTime(const QString& text) {
    // Qt reports a failed parse as an invalid value, which is turned into nothing here.
    QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!parsed.isValid()) return std::nullopt;
    return parsed;
}

QString isoDateTimeText(const QDateTime& value) { return value.toString(Qt::ISODateWithMs); }

QString localIsoDateTime(const QDateTime& value) {
    return value.toLocalTime().toString(u"yyyy-MM-ddTHH:mm:ss.zzz"_s);
}

QString localCalendarDay(const QDateTime& value) { return value.toLocalTime().toString(u"yyyy-MM-dd"_s); }

}  // namespace tarvo
