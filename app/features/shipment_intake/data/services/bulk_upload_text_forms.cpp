/*
 * Turns sheet cells and typed text into comparable text and into numbers. cellText is the one step
 * from cell to text, and rowTexts and cellAt both go through it. The number readers fold digits
 * first, then replace or drop characters, then parse. parseMoney and parseCount answer 0 for
 * unreadable text, so readsAsAnotherNumber has to be asked with the original text, before the
 * telling characters are gone.
 */
#include "features/shipment_intake/data/services/bulk_upload_text_forms.h"

#include "core/utils/finite_number.h"
#include "core/utils/localized_digits.h"

#include <QtCore/QRegularExpression>

namespace tarvo::bulkupload {

QString normalizeArabic(const QString& text) {
    QString folded = text.trimmed();
    for (QChar& c : folded) {
        if (c == u'أ' || c == u'إ' || c == u'آ')
            c = u'ا';
        else if (c == u'ة')
            c = u'ه';
        else if (c == u'ى')
            c = u'ي';
    }
    return folded;
}

QString normalizeHeader(const QString& text) {
    static const QRegularExpression blanks(u"\\s+"_s);
    return normalizeArabic(text).toLower().replace(blanks, u" "_s);
}

QString foldSeparators(const QString& text) {
    static const QRegularExpression separators(u"[_\\-/()]+"_s);
    static const QRegularExpression blanks(u"\\s+"_s);
    // Separators go first, as they leave blanks beside existing ones for the second pass to merge:
    // "Cairo - (Giza)" ends as "Cairo Giza".
    return QString(text).replace(separators, u" "_s).replace(blanks, u" "_s).trimmed();
}

QString cellText(const CellValue& value) {
    if (const auto* text = std::get_if<QString>(&value)) return text->trimmed();
    if (const auto* integer = std::get_if<qint64>(&value)) return QString::number(*integer);
    // Fifteen digits hide binary rounding, so 0.1 + 0.2 gives "0.3"; from 1e15 up the text takes
    // exponent form, which readsAsAnotherNumber reports.
    if (const auto* real = std::get_if<double>(&value)) return QString::number(*real, 'g', 15);
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? u"true"_s : u"false"_s;
    if (const auto* moment = std::get_if<QDateTime>(&value)) return moment->toString(Qt::ISODate);
    return {};
}

double parseMoney(const QString& text) {
    static const QRegularExpression notMoney(u"[^0-9.\\-]"_s);
    // The comma becomes a point before the clean-up, which would otherwise delete it and turn
    // "12,5" into 125.
    const QString kept = normalizeLocalizedDigits(text).replace(u',', u'.').remove(notMoney);
    return parseFiniteDouble(kept).value_or(0);
}

qint64 parseCount(const QString& text) {
    static const QRegularExpression notCount(u"[^0-9\\-]"_s);
    return parseInteger(normalizeLocalizedDigits(text).remove(notCount)).value_or(0);
}

bool readsAsAnotherNumber(const QString& text, bool wholeNumber) {
    static const QRegularExpression exponent(u"\\d\\s*[eE]\\s*[+-]?\\s*\\d"_s);
    // A decimal point, comma or Arabic decimal separator before a digit: dropped, it would join the parts.
    static const QRegularExpression fraction(u"[.,\\x{066B}]\\d"_s);
    const QString folded = normalizeLocalizedDigits(text);
    return folded.contains(exponent) || (wholeNumber && folded.contains(fraction));
}

std::optional<double> parseCoordinate(const QString& text, double bound) {
    const auto value = parseFiniteDouble(normalizeLocalizedDigits(text).trimmed().replace(u',', u'.'));
    // Both ends are allowed: with a bound of 90, 90 passes and 90.5 gives nothing.
    if (!value || *value < -bound || *value > bound) return std::nullopt;
    return value;
}

QString noteLine(const QString& label, const QString& value) {
    const QString trimmed = value.trimmed();
    return trimmed.isEmpty() ? QString() : label + u": "_s + trimmed;
}

QString buildAdminNotes(const QStringList& lines) {
    QStringList kept;
    // A line is trimmed only for the test and kept as given; the "" that noteLine returns for a
    // blank value drops out here.
    for (const QString& line : lines)
        if (!line.trimmed().isEmpty()) kept << line;
    return kept.join(u'\n');
}

}  // namespace tarvo::bulkupload

namespace tarvo::bulkupload {

QStringList rowTexts(const SheetRow& row) {
    // Sized first, so columns without a cell stay "" and each text keeps its column's index.
    QStringList texts(row.cellCount());
    for (const auto& [column, value] : row.cells()) texts[column] = cellText(value);
    return texts;
}

QString cellAt(const SheetRow& row, int column) { return column < 0 ? QString() : cellText(row.at(column)); }

}  // namespace tarvo::bulkupload
