/*
 * Reduces a tenant to one or two letters for its mark. tenantInitials() filters the code down to
 * ASCII letters and digits, then hands over to initialsOfName() if nothing is left or the code is
 * a platform code. Without a usable name it falls back to whatever the code gave.
 */
#include "core/widgets/brand/tenant_initials.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QTextBoundaryFinder>

namespace tarvo {

namespace {

// Compares ranges because QChar::isLetterOrNumber() would also accept letters of other scripts.
bool isAsciiAlphanumeric(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// The first user-perceived character, so a letter with its marks stays whole.
QString firstGrapheme(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    const qsizetype end = finder.toNextBoundary();
    return text.left(end > 0 ? end : 1);
}

// Needs at least one word and no empty words, which the caller's split ensures. "Blue & Red Line"
// skips the "&" and gives "BR".
QString initialsOfName(const QStringList& words) {
    if (!isAsciiAlphanumeric(words.first().front())) return firstGrapheme(words.first());
    QString result;
    for (const QString& word : words) {
        if (!isAsciiAlphanumeric(word.front())) continue;
        result += word.front().toUpper();
        if (result.size() == 2) break;
    }
    return result;
}

}  // namespace

QString tenantInitials(const std::optional<QString>& code, const std::optional<QString>& name) {
    const QString trimmedCode = code.value_or(QString()).trimmed();
    const bool platformCode = trimmedCode.startsWith(u"T-"_s, Qt::CaseInsensitive);
    QString letters;
    for (QChar c : trimmedCode)
        if (isAsciiAlphanumeric(c)) letters += c;

    if (letters.isEmpty() || platformCode) {
        static const QRegularExpression spaces(u"\\s+"_s);
        const QStringList words = name.value_or(QString()).trimmed().split(spaces, Qt::SkipEmptyParts);
        if (!words.isEmpty()) return initialsOfName(words);
    }
    // Also the last resort for a platform code without a name: "T-104" gives "T1".
    return letters.left(2).toUpper();
}

}  // namespace tarvo
