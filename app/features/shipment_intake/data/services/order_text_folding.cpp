/*
 * Text is prepared here for matching and for display. orderWords builds on foldOrderText, and the
 * two lose spelling, so their results suit look-ups. cleanOrderValue keeps the letters as typed
 * and tidies just blanks and edge separators, so its result can be shown or stored.
 */
#include "features/shipment_intake/data/services/order_text_folding.h"

#include "core/utils/arabic_diacritics.h"

#include <QtCore/QRegularExpression>

namespace tarvo {

QString foldOrderText(const QString& text) {
    QString folded(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Half of a surrogate pair has no case mapping of its own, so it is copied as it is.
        QChar out = c.isSurrogate() ? c : c.toLower();
        switch (out.unicode()) {
        case u'\u0623': case u'\u0625': case u'\u0622': case u'\u0671': out = QChar(u'\u0627'); break;
        case u'\u0629': out = QChar(u'\u0647'); break;
        case u'\u0649': out = QChar(u'\u064A'); break;
        default: break;
        }
        folded[i] = out;
    }
    return folded;
}

QStringList orderWords(const QString& text) {
    static const QRegularExpression separators(u"[^\\p{L}\\p{N}]+"_s, QRegularExpression::UseUnicodePropertiesOption);
    QString bare = stripArabicDiacritics(foldOrderText(text));
    // Tatweel counts as a letter to the separators pattern, so left in place it would stay inside
    // a word and spoil the match.
    bare.remove(QChar(u'\u0640'));
    return bare.split(separators, Qt::SkipEmptyParts);
}

QString cleanOrderValue(const QString& text) {
    static const QRegularExpression spaces(u"\\s+"_s, QRegularExpression::UseUnicodePropertiesOption);
    QString cleaned = text;
    cleaned.replace(spaces, u" "_s);
    // Trimmed by hand: a pattern anchored at the end would rescan a long run of marks inside the text
    // from each of its characters.
    const auto isEdge = [](QChar c) { return c.isSpace() || u":\uFF1A-\u2013=/|\u060C,."_s.contains(c); };
    // Text made up of edge characters alone moves start up to end, and the result is empty.
    qsizetype start = 0;
    qsizetype end = cleaned.size();
    while (start < end && isEdge(cleaned.at(start))) ++start;
    while (end > start && isEdge(cleaned.at(end - 1))) --end;
    return cleaned.sliced(start, end - start);
}

}  // namespace tarvo
