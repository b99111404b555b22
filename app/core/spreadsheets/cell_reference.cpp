/*
 * Converts between A1 text and zero-based positions. One template parses both UTF-16 and byte
 * text, reading letters, then digits, and accepting only if that consumes the whole input.
 */
#include "core/spreadsheets/cell_reference.h"

namespace tarvo {

namespace {

constexpr int kColumnCount = 16384;
constexpr int kRowCount = 1048576;

char16_t cellReferenceUnit(QChar c) { return c.unicode(); }
// Going through unsigned char keeps bytes above 0x7F from being sign-extended where char is
// signed.
char16_t cellReferenceUnit(char c) { return static_cast<unsigned char>(c); }

template <typename View>
std::optional<CellPosition> parsedCellReference(View reference) {
    qsizetype at = 0;
    int column = 0;
    // Letters are digits from 1 to 26: "AI" gives 1 * 26 + 9 = 35, stored as 34. Three letters
    // reach at most 18278, so the bound check below is still needed.
    while (at < reference.size() && at < 3) {
        const char16_t c = cellReferenceUnit(reference[at]);
        const char16_t upper = c >= u'a' && c <= u'z' ? char16_t(c - 32) : c;
        if (upper < u'A' || upper > u'Z') break;
        column = column * 26 + (upper - u'A' + 1);
        ++at;
    }
    if (at == 0 || column > kColumnCount) return std::nullopt;
    const qsizetype digitsStart = at;
    int row = 0;
    // The cap of seven digits keeps row within int; an eighth is left unread and fails the
    // end-of-text check.
    while (at < reference.size() && at - digitsStart < 7) {
        const char16_t c = cellReferenceUnit(reference[at]);
        if (c < u'0' || c > u'9') break;
        row = row * 10 + (c - u'0');
        ++at;
    }
    if (at == digitsStart || at != reference.size() || row < 1 || row > kRowCount) return std::nullopt;
    return CellPosition{column - 1, row - 1};
}

}  // namespace

std::optional<CellPosition> parseCellReference(QStringView reference) { return parsedCellReference(reference); }

std::optional<CellPosition> parseCellReference(QByteArrayView reference) { return parsedCellReference(reference); }

QString columnLetters(int column) {
    QString letters;
    // There is no zero digit, hence the subtraction of 1 at each step: column 26 starts as 27,
    // yields "A", leaves 1, and yields "A" again for "AA".
    for (int rest = column + 1; rest > 0; rest = (rest - 1) / 26) letters.prepend(QChar(u'A' + (rest - 1) % 26));
    return letters;
}

QString cellReference(CellPosition position) {
    return columnLetters(position.column) + QString::number(position.row + 1);
}

}  // namespace tarvo
