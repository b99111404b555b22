/*
 * Writes optional texts and dates into request bodies, with one rule for what counts as blank.
 */
#include "core/network/request_texts.h"

#include <QtCore/QDate>

namespace tarvo {

// Trimming only decides whether to write: " a " is stored with its spaces, while "   " leaves the
// body untouched, including a value already under the key.
void putUnlessBlank(Json& body, const char* key, const QString& text) {
    if (!text.trimmed().isEmpty()) body[key] = text;
}

void putUnlessBlank(Json& body, const char* key, const std::optional<QString>& text) {
    if (text) putUnlessBlank(body, key, *text);
}

void putTrimmedUnlessBlank(Json& body, const char* key, const QString& text) {
    const QString trimmed = text.trimmed();
    if (!trimmed.isEmpty()) body[key] = trimmed;
}

void putTrimmedUnlessBlank(Json& body, const char* key, const std::optional<QString>& text) {
    if (text) putTrimmedUnlessBlank(body, key, *text);
}

Json trimmedOrNull(const QString& text) {
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? Json(nullptr) : Json(trimmed);
}

// 7 March 2025 gives "2025-03-07"; an invalid date gives an empty string.
QString calendarDayText(const QDate& day) { return day.toString(u"yyyy-MM-dd"_s); }

}  // namespace tarvo
