#pragma once

#include <QtCore/QStringList>

#include <optional>

namespace tarvo {

// A place name reduced to a comparable token: trimmed, lower-cased, the Arabic letter variants folded
// (alef forms to bare alef, teh marbuta to heh, alef maksura to yeh), blanks and "_-/." removed.
QString normalizeEgyptLocationToken(const QString& text);

// The Arabic name of the governorate that this spelling (Arabic or English name, with or without
// "محافظة"/"governorate", or an alias) stands for. Area names are not resolved here.
std::optional<QString> resolveEgyptGovernorateAr(const QString& text);

// The tokens a zone or upload row may carry for this place: the input's own token and, when it names a
// governorate or an area found in exactly one governorate, that governorate's names and aliases.
// Empty for a blank input.
QStringList resolveEgyptGovernorateTokens(const QString& text);

}  // namespace tarvo
