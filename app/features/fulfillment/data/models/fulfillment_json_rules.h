#pragma once

#include "core/utils/json.h"
#include "core/utils/type_error.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// The strict readers of the fulfillment records. A wrong kind or a missing required key fails the row
// with TypeError naming the key; a malformed date-time, and an amount that is no number or numeric text,
// with FormatError. A JSON null counts as an absent key.
QString fulfillmentText(const Json& row, const char* key);
std::optional<QString> fulfillmentOptionalText(const Json& row, const char* key);
QDateTime fulfillmentDate(const Json& row, const char* key);
std::optional<QDateTime> fulfillmentOptionalDate(const Json& row, const char* key);
// A JSON integer; a value written with a fraction (2.0 included) fails.
qint64 fulfillmentInteger(const Json& row, const char* key, qint64 byDefault);
bool fulfillmentFlag(const Json& row, const char* key, bool byDefault);
// A free-form JSON object.
std::optional<Json> fulfillmentObject(const Json& row, const char* key);
// A JSON number, or a text holding a finite decimal number; anything else (absent and null included)
// fails with FormatError(message).
double fulfillmentAmount(const Json& row, const char* key, const QString& message);

// The lines under `key`: none when it is absent or null (unlike an empty list); any other kind than a
// list of objects fails.
template <typename T>
std::optional<QList<T>> fulfillmentLines(const Json& row, const char* key) {
    const auto found = row.find(key);
    if (found == row.end() || found->is_null()) return std::nullopt;
    if (!found->is_array()) throw TypeError(u"\"%1\" must be a list"_s.arg(QString::fromLatin1(key)));
    QList<T> lines;
    lines.reserve(qsizetype(found->size()));
    for (const Json& line : *found) {
        if (!line.is_object()) throw TypeError(u"\"%1\" must hold objects"_s.arg(QString::fromLatin1(key)));
        lines.append(T::fromJson(line));
    }
    return lines;
}

// Every row read with the record's reader: one row that fails fails the whole list.
template <typename T>
QList<T> fulfillmentRecords(const QList<Json>& rows) {
    QList<T> records;
    records.reserve(rows.size());
    for (const Json& row : rows) records.append(T::fromJson(row));
    return records;
}

// What every record writes first: "id" when not empty, "company_id" when present.
Json fulfillmentIdentity(const QString& id, const std::optional<QString>& companyId);

}  // namespace tarvo
