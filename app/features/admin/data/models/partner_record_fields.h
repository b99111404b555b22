#pragma once

#include "core/utils/json.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

namespace tarvo {

// The reading rules of the partner integration records. Texts, lists, flags, whole numbers and the
// payload are strict: a value of the wrong kind throws TypeError naming the key. Dates never fail: a
// text that does not read is no date. A JSON null counts as an absent key. A time written with a zone
// designator or an offset reads as UTC, one without as local time; nothing converts it for display.

// A JSON string; the empty text when absent.
QString partnerText(const Json& object, const char* key);
// A JSON string, or none.
std::optional<QString> partnerOptionalText(const Json& object, const char* key);
// A JSON array, each element in its text form; empty when absent.
QStringList partnerTextList(const Json& object, const char* key);
// A JSON boolean; true when absent.
bool partnerActiveFlag(const Json& object, const char* key);
// Any JSON number, its fraction dropped.
std::optional<qint64> partnerWholeNumber(const Json& object, const char* key);
// A JSON object; an empty object when absent.
Json partnerObject(const Json& object, const char* key);
// The value's text form read as an ISO 8601 date-time; none when absent or unreadable.
std::optional<QDateTime> partnerOptionalTime(const Json& object, const char* key);
// As partnerOptionalTime, with `now` in place of a missing or unreadable time.
QDateTime partnerTimeOrNow(const Json& object, const char* key, const QDateTime& now);

// A time read as above: a text with a zone or offset gives UTC, one without gives local time.
std::optional<QDateTime> partnerTimeFromText(const QString& text);

}  // namespace tarvo
