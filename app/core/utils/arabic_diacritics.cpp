/*
 * Copies the text one UTF-16 unit at a time, skipping the marks; these are all single units, so
 * surrogate pairs pass through whole.
 */
#include "core/utils/arabic_diacritics.h"

#include <QtCore/QString>

namespace tarvo {

QString stripArabicDiacritics(const QString& text) {
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if ((unit >= u'\u064B' && unit <= u'\u0652') || unit == u'\u0670') continue;
        result.append(c);
    }
    return result;
}

}  // namespace tarvo
