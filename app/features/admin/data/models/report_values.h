#pragma once

#include "core/utils/json.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// The lenient readers of report answers that the accounting screen and the report exports share. A
// value is a member of a row (nullptr for an absent key); nothing in an answer fails them. Texts of
// numbers may use Arabic-Indic or Persian digits.

// The member under `key`, nullptr when absent; JSON null counts as present but empty.
const Json* reportField(const Json& row, const char* key);
// The newer key's member unless it is absent or null, else the older one's.
const Json* reportFieldOr(const Json& row, const char* newer, const char* older);

// An integer as it is, another number rounded (halves away from zero), a text holding an integer; else 0.
qint64 reportInt(const Json* value);
// A number, or a text holding one; else 0 (never infinite or not a number).
double reportNum(const Json* value);
// "-" for none (absent or null); else the value's text form trimmed, "-" when that is empty.
QString reportText(const Json* value);
// A text that reads as an ISO 8601 date or date-time, in the zone it names.
std::optional<QDateTime> reportMoment(const Json* value);
// The moment's own fields in `format` (no conversion of zone) when the value is a text that reads as one;
// the text itself when it does not read; "-" for anything else (none, an empty text, other kinds).
QString reportDateText(const Json* value, const QString& format);

// An amount in the currency in force, written in English when `currencyLabel` is the currency's English
// label and in Arabic otherwise: pages pass the label of their own language.
QString reportMoney(const QString& currencyLabel, double amount);

// The map elements of a list, each copied, in order; an empty list when the value is no list.
QList<Json> reportList(const Json* value);
// A map as it is; anything else an empty map.
Json reportMap(const Json* value);

}  // namespace tarvo
