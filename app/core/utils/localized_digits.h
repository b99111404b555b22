#pragma once

class QString;

namespace tarvo {

// The text with Arabic-Indic (U+0660..U+0669) and Persian (U+06F0..U+06F9) digits turned into ASCII
// digits; every other character, including surrogate pairs, is kept as it is.
QString normalizeLocalizedDigits(const QString& text);

}  // namespace tarvo
