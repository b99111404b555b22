#pragma once

class QString;

namespace tarvo {

// The text without Arabic short vowels, tanween, shadda and sukun (U+064B..U+0652) and superscript
// alef (U+0670), so searches match however a word was vowelled.
QString stripArabicDiacritics(const QString& text);

}  // namespace tarvo
