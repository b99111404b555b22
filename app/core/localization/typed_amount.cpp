/*
 * Turns typed text into a number in stages: digits and Arabic marks become ASCII, the last marks
 * decide where the decimals begin, the whole part loses its separators, and the joined digits are
 * converted. A stage that meets a shape it does not accept ends with nothing rather than a guess.
 */
#include "core/localization/typed_amount.h"

#include "core/utils/localized_digits.h"

#include <QtCore/QString>

#include <algorithm>

namespace tarvo {

namespace {

bool isAsciiDigits(QStringView text) {
    for (const QChar c : text)
        if (c < u'0' || c > u'9') return false;
    return true;
}

bool isGroupSeparator(QChar c, QChar groupingMark) { return c == groupingMark || c == u'\u066C' || c.isSpace(); }

// The whole part's digits without its separators: a first group of one to three digits, then groups of
// exactly three. Nothing when it is grouped any other way.
std::optional<QString> ungroupedWhole(QStringView whole, QChar groupingMark) {
    QString digits;
    qsizetype groupStart = 0;
    bool grouped = false;
    // Runs one step past the last character, so that the final group is checked like the others.
    for (qsizetype i = 0; i <= whole.size(); ++i) {
        if (i < whole.size() && !isGroupSeparator(whole.at(i), groupingMark)) continue;
        const QStringView group = whole.mid(groupStart, i - groupStart);
        // A lone group may have any length, so "1500" passes, while "1500,000" fails on its first
        // group of four.
        const bool fits = grouped ? group.size() == 3 : !group.isEmpty() && (group.size() <= 3 || i == whole.size());
        if (!fits || !isAsciiDigits(group)) return std::nullopt;
        digits += group;
        grouped = grouped || i < whole.size();
        groupStart = i + 1;
    }
    return digits;
}

}  // namespace

std::optional<double> parseTypedAmount(const QString& text) {
    QString typed = normalizeLocalizedDigits(text).trimmed();
    for (QChar& c : typed) {
        if (c == u'\u066B') c = u'.';  // Arabic decimal separator
        if (c == u'\u060C') c = u',';  // Arabic comma
    }
    const qsizetype lastDot = typed.lastIndexOf(u'.');
    const qsizetype lastComma = typed.lastIndexOf(u',');
    qsizetype decimalMark = -1;
    QChar groupingMark = u',';
    if (lastDot >= 0 && lastComma >= 0) {
        decimalMark = std::max(lastDot, lastComma);
        groupingMark = lastDot > lastComma ? u',' : u'.';
    } else if (lastDot >= 0) {
        // Without a comma the last dot is the decimal mark even before three digits: "1.500" is
        // 1.5, and "1.234.567" is refused because a dot stays in the whole part.
        decimalMark = lastDot;
    } else if (lastComma >= 0 && typed.count(u',') == 1) {
        // Three digits after a single comma leave it a separator; "12," is refused later for its
        // empty last group.
        const qsizetype decimals = typed.size() - lastComma - 1;
        if (decimals == 1 || decimals == 2) decimalMark = lastComma;
    }
    const QStringView whole = QStringView(typed).left(decimalMark >= 0 ? decimalMark : typed.size());
    const QStringView fraction = decimalMark >= 0 ? QStringView(typed).mid(decimalMark + 1) : QStringView();
    if (!isAsciiDigits(fraction) || (whole.isEmpty() && fraction.isEmpty())) return std::nullopt;
    std::optional<QString> digits = whole.isEmpty() ? QString() : ungroupedWhole(whole, groupingMark);
    if (!digits) return std::nullopt;
    bool read = false;
    // The leading zero lets ".5" read as 0.5 and does not change other amounts.
    const double amount = (QChar(u'0') + *digits + u'.' + fraction.toString()).toDouble(&read);
    if (!read || !(amount <= largestTypedAmount)) return std::nullopt;
    return amount;
}

}  // namespace tarvo
