#pragma once

#include "core/utils/json.h"

#include <QtCore/QString>
#include <optional>

class QDate;

namespace tarvo {

// How the operations requests write their bodies: a text that is blank (empty after trimming) is left
// out, and calendar days are written the one way the backend reads them.

// The text as given.
void putUnlessBlank(Json& body, const char* key, const QString& text);
void putUnlessBlank(Json& body, const char* key, const std::optional<QString>& text);
// The text trimmed.
void putTrimmedUnlessBlank(Json& body, const char* key, const QString& text);
void putTrimmedUnlessBlank(Json& body, const char* key, const std::optional<QString>& text);
// The text trimmed, or null when blank: the key is always there.
Json trimmedOrNull(const QString& text);
// A calendar day as the backend reads dates: "yyyy-MM-dd".
QString calendarDayText(const QDate& day);

}  // namespace tarvo
