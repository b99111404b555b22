#pragma once

#include <QtCore/QStringList>

namespace tarvo {

// How the order parser compares text. Folding maps one UTF-16 unit to one (lower case by the simple
// mapping, the alef forms to bare alef, teh marbuta to heh, alef maksura to yeh), so a position found in
// folded text is the same position in the original.
QString foldOrderText(const QString& text);
// The folded words: diacritics and tatweel removed, split at everything that is neither letter nor digit.
QStringList orderWords(const QString& text);
// Runs of white space made one blank, and the separators (":-=/|،,." and the like) at both ends removed.
QString cleanOrderValue(const QString& text);

}  // namespace tarvo
