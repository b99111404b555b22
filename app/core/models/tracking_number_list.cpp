/*
 * Cuts a text into codes at its separators and, for tracking numbers, drops later repeats that
 * differ at most in letter case.
 */
#include "core/models/tracking_number_list.h"

#include <QtCore/QSet>

namespace tarvo {

namespace {

bool separatesNumbers(QChar c) {
    // The zero-width no-break space counts as a blank, as pasted text often carries it.
    return c.isSpace() || c == u',' || c == u';' || c == u'\u060C' || c == u'\uFEFF';
}

}  // namespace

QStringList splitCodeList(const QString& text) {
    QStringList pieces;
    const qsizetype length = text.size();
    for (qsizetype at = 0; at < length;) {
        while (at < length && separatesNumbers(text[at])) ++at;
        const qsizetype start = at;
        while (at < length && !separatesNumbers(text[at])) ++at;
        // Separators at the end leave nothing after them, so no empty piece is added: "A1, ,b2;"
        // gives "A1" and "b2".
        if (at > start) pieces.append(text.mid(start, at - start));
    }
    return pieces;
}

QStringList parseTrackingNumbers(const QString& text) {
    QStringList numbers;
    QSet<QString> seen;
    for (QString& number : splitCodeList(text)) {
        // The upper-cased copy is only the key for comparing: "Ab1 AB1 c2" gives "Ab1" and "c2".
        QString folded = number.toUpper();
        if (seen.contains(folded)) continue;
        seen.insert(std::move(folded));
        numbers.append(std::move(number));
    }
    return numbers;
}

}  // namespace tarvo
