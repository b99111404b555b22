#pragma once

#include <QtCore/QStringList>
#include <optional>

namespace tarvo {

// Egypt's area names (Arabic) whose folded name contains the folded text, at most eight, in table
// order with the areas of the governorate `zoneName` resolves to first; a name listed under two
// governorates comes once. A blank text suggests nothing. Folding is normalizeEgyptLocationToken's.
QStringList citySuggestions(const QString& text, const std::optional<QString>& zoneName);

}  // namespace tarvo
