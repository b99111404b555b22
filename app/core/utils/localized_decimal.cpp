/*
 * Reduces typed text to ASCII digits with "." as the decimal mark, then leaves the number check to
 * parseFiniteDouble.
 */
#include "core/utils/localized_decimal.h"

#include "core/utils/finite_number.h"
#include "core/utils/localized_digits.h"

#include <QtCore/QString>

namespace tarvo {

std::optional<double> parseLocalizedDecimal(const QString& text) {
    QString cleaned;
    for (const QChar c : normalizeLocalizedDigits(text)) {
        if (c.isSpace() || c == u'\u066C') continue;  // white space, Arabic thousands separator
        cleaned.append(c == u'\u066B' ? QChar(u'.') : c);  // Arabic decimal separator
    }
    const qsizetype lastComma = cleaned.lastIndexOf(u',');
    const qsizetype lastDot = cleaned.lastIndexOf(u'.');
    if (lastComma >= 0 && lastDot >= 0) {
        // "1.234,56" has its comma last, so the dots are removed, leaving "1234,56", which becomes
        // 1234.56 below.
        const QChar grouping = lastComma > lastDot ? u'.' : u',';
        cleaned.remove(grouping);
    }
    cleaned.replace(u',', u'.');
    return parseFiniteDouble(cleaned);
}

}  // namespace tarvo
