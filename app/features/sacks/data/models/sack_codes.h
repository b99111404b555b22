#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace tarvo {

// The form every sack code is compared in: Arabic-Indic and Persian digits as ASCII digits, every
// white space (no-break and other Unicode spaces, and U+FEFF) dropped, letters in upper case; other
// characters as they are. " ab ١٢۳-x " gives "AB123-X"; a blank text gives "".
QString normalizeSackCode(const QString& text);

// The distinct codes of a typed or pasted list, normalised, in order of first occurrence: pieces are
// split at runs of white space, ",", ";" and "،", and empty ones dropped. No upper limit.
QStringList parseSackCodes(const QString& text);

}  // namespace tarvo
