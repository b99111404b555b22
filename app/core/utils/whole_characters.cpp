/*
 * Shortens text by UTF-16 length without splitting a surrogate pair.
 */
#include "core/utils/whole_characters.h"

namespace tarvo {

qsizetype wholeCharactersLength(const QString& text, qsizetype most) {
    if (text.size() <= most) return text.size();
    if (most <= 0) return 0;
    // With most 5 and a high surrogate at index 4, 4 units stay.
    return text.at(most - 1).isHighSurrogate() ? most - 1 : most;
}

QString shortenedText(const QString& text, qsizetype most) {
    if (text.size() <= most) return text;
    return text.left(wholeCharactersLength(text, most)) + u'…';
}

}  // namespace tarvo
