#pragma once

#include <QtCore/QString>

namespace tarvo {

// How many of the first `most` UTF-16 units of `text` to keep so that no character is cut in two:
// `most` itself, or one fewer when a surrogate pair straddles the cut.
qsizetype wholeCharactersLength(const QString& text, qsizetype most);

// The text, or its beginning of at most `most` units followed by "…" when it is longer.
QString shortenedText(const QString& text, qsizetype most);

}  // namespace tarvo
