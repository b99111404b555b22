#include "features/sacks/data/models/sack_codes.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QSet>

namespace tarvo {

namespace {

// What a trim removes: Unicode spaces and the byte order mark that pastes from other programs carry.
bool droppedFromCode(char32_t c) { return c == 0xFEFF || QChar::isSpace(c); }

}  // namespace

QString normalizeSackCode(const QString& text) {
    QString kept;
    kept.reserve(text.size());
    // By code point, so a surrogate pair stays one character.
    for (const char32_t c : text.toUcs4()) {
        if (c >= 0x0660 && c <= 0x0669)
            kept.append(QChar(u'0' + (c - 0x0660)));
        else if (c >= 0x06F0 && c <= 0x06F9)
            kept.append(QChar(u'0' + (c - 0x06F0)));
        else if (!droppedFromCode(c))
            kept.append(QStringView(QChar::fromUcs4(c)));
    }
    return kept.toUpper();
}

QStringList parseSackCodes(const QString& text) {
    static const QRegularExpression separators(u"[\\s,;\u060C\uFEFF]+"_s,
                                                QRegularExpression::UseUnicodePropertiesOption);
    QStringList codes;
    QSet<QString> seen;
    for (const QString& piece : text.split(separators, Qt::SkipEmptyParts)) {
        const QString code = normalizeSackCode(piece);
        if (code.isEmpty() || seen.contains(code)) continue;
        seen.insert(code);
        codes.append(code);
    }
    return codes;
}

}  // namespace tarvo
