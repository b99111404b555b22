/*
 * Turns the XML of a worksheet or shared-strings part into cell values by pulling tokens from an
 * XmlScanner. A sheet goes row by row: a cell's type and style come from its start tag, its
 * content is gathered into one reused RawCell, and that becomes a CellValue with the help of the
 * context's shared texts and date styles. Helpers called on a start token consume everything up to
 * the matching end token, which they recognise by depth. Their loops can rely on the scanner
 * throwing if the text ends while an element is open.
 */
#include "core/spreadsheets/xlsx_sheet_reader.h"

#include "core/spreadsheets/cell_reference.h"
#include "core/spreadsheets/workbook_budget.h"
#include "core/spreadsheets/workbook_read_error.h"
#include "core/spreadsheets/xml_scanner.h"

#include <QtCore/QTimeZone>

#include <cmath>

namespace tarvo {

namespace {

using Reason = WorkbookReadError::Reason;
using Token = XmlScanner::Token;

// Spreadsheet text escapes characters XML cannot hold as "_xHHHH_".
QString withXlsxEscapesDecoded(QString text) {
    if (!text.contains(u"_x"_s)) return text;
    QString decoded;
    decoded.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        // For "_x000D_" the four digits sit at at + 2 to at + 5 and the closing underscore at at +
        // 6; the step of 6 plus the loop's own step passes all seven characters. Decoded
        // characters are not looked at again, so "_x005F_x000D_" becomes the plain text "_x000D_".
        if (text.at(at) == u'_' && at + 6 < text.size() && text.at(at + 1) == u'x' && text.at(at + 6) == u'_') {
            bool ok = false;
            const uint code = QStringView(text).mid(at + 2, 4).toUInt(&ok, 16);
            if (ok) {
                decoded.append(QChar(char16_t(code)));
                at += 6;
                continue;
            }
        }
        decoded.append(text.at(at));
    }
    return decoded;
}

// Appends the text of the element just started, its child elements skipped.
void appendXlsxElementText(XmlScanner& scanner, QByteArray& into) {
    // The element itself counts in depth(), so its own end token is the one that leaves the depth
    // one lower.
    const int outside = scanner.depth() - 1;
    while (true) {
        const Token token = scanner.next();
        if (token == Token::text) scanner.appendText(into);
        else if (token == Token::start) scanner.skipElement();
        else if (token == Token::end && scanner.depth() == outside) return;
    }
}

// The text of a string item (<si> or <is>) just started: its own <t> or the <t> of each run; phonetic runs
// skipped.
QString readXlsxStringItem(XmlScanner& scanner) {
    QByteArray text;
    const int outside = scanner.depth() - 1;
    while (true) {
        const Token token = scanner.next();
        if (token == Token::start) {
            if (scanner.localName() == "rPh") scanner.skipElement();
            else if (scanner.localName() == "t") appendXlsxElementText(scanner, text);
        } else if (token == Token::end && scanner.depth() == outside) {
            // The bytes of all runs are joined before decoding, so an escape split between two
            // runs is still recognised.
            return withXlsxEscapesDecoded(QString::fromUtf8(text));
        }
    }
}

enum class XlsxCellType { number, sharedString, inlineString, formulaString, error, boolean, isoDate };

XlsxCellType xlsxCellType(QByteArrayView type) {
    if (type == "s") return XlsxCellType::sharedString;
    if (type == "inlineStr") return XlsxCellType::inlineString;
    if (type == "str") return XlsxCellType::formulaString;
    if (type == "e") return XlsxCellType::error;
    if (type == "b") return XlsxCellType::boolean;
    if (type == "d") return XlsxCellType::isoDate;
    return XlsxCellType::number;
}

// One cell as written; the value buffer is reused from cell to cell.
struct RawCell {
    XlsxCellType type = XlsxCellType::number;
    int style = 0;
    QByteArray value;  // UTF-8
    std::optional<QString> inlineText;
};

// Tries a date, then an integer, then a double: "42" under a plain style gives the integer 42,
// "42.0" the double 42. A date-styled number that xlsxSerialDateTime refuses, such as -1, falls
// through to the plain number, and digits beyond the qint64 range fall through to the double.
CellValue xlsxNumberValue(QByteArrayView text, bool dateStyled, bool date1904) {
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (!ok || !std::isfinite(number)) return QString::fromUtf8(text);  // kept as written for its reader to judge
    if (dateStyled)
        if (std::optional<QDateTime> moment = xlsxSerialDateTime(number, date1904)) return *moment;
    if (!text.contains('.') && !text.contains('e') && !text.contains('E')) {
        const qint64 integer = text.toLongLong(&ok);
        if (ok) return integer;
    }
    return number;
}

CellValue xlsxCellValue(const RawCell& cell, const XlsxCellContext& context, const QString& part) {
    if (cell.type == XlsxCellType::inlineString) {
        const QString text = cell.inlineText.value_or(QString::fromUtf8(cell.value));
        return text.isEmpty() ? CellValue{} : CellValue{text};
    }
    // The trimmed view serves for tests and parsing; formula and error texts, and unreadable
    // booleans and dates, are returned from the untrimmed bytes. A value of spaces alone counts as
    // empty, even for a formula text.
    const QByteArrayView value = QByteArrayView(cell.value).trimmed();
    if (value.isEmpty()) return {};
    switch (cell.type) {
    case XlsxCellType::sharedString: {
        bool ok = false;
        const qint64 index = value.toLongLong(&ok);
        // A bad index stops the whole read, unlike an unreadable number or date, which stays as
        // text.
        if (!ok || index < 0 || index >= context.sharedStrings.size())
            throw WorkbookReadError(Reason::damaged,
                                    part + u": a cell names a shared text the workbook does not hold"_s);
        const QString& text = context.sharedStrings[index];
        return text.isEmpty() ? CellValue{} : CellValue{text};
    }
    case XlsxCellType::formulaString:
    case XlsxCellType::error:
        return QString::fromUtf8(cell.value);
    case XlsxCellType::boolean:
        if (value == "1" || value.compare("true", Qt::CaseInsensitive) == 0) return true;
        if (value == "0" || value.compare("false", Qt::CaseInsensitive) == 0) return false;
        return QString::fromUtf8(cell.value);
    case XlsxCellType::isoDate: {
        const QDateTime moment = QDateTime::fromString(QString::fromUtf8(value), Qt::ISODateWithMs);
        if (!moment.isValid()) return QString::fromUtf8(cell.value);
        // Date and time are kept as written and an offset is dropped: 10:00 at +02:00 becomes
        // 10:00 UTC, not 08:00.
        return QDateTime(moment.date(), moment.time(), Qt::UTC);
    }
    default:
        break;
    }
    const bool dateStyled = cell.style >= 0 && cell.style < context.dateStyles.size() && context.dateStyles[cell.style];
    return xlsxNumberValue(value, dateStyled, context.date1904);
}

// Reads a cell's content after its start tag, whose type and style are already in `cell`.
void readXlsxCellContent(XmlScanner& scanner, RawCell& cell) {
    // The cell is reused, so the value and inline text of the one before must be cleared first.
    cell.value.resize(0);
    cell.inlineText.reset();
    const int inside = scanner.depth();
    bool inValue = false;
    while (true) {
        switch (scanner.next()) {
        case Token::start:
            if (scanner.localName() == "v" && scanner.depth() == inside + 1)
                inValue = true;
            else if (scanner.localName() == "is")
                cell.inlineText = readXlsxStringItem(scanner);
            else
                scanner.skipElement();
            break;
        case Token::text:
            if (inValue) scanner.appendText(cell.value);
            break;
        case Token::end:
            // This is the end of the cell itself; another end token seen here closes the value,
            // since the other children are consumed whole.
            if (scanner.depth() < inside) return;
            inValue = false;
            break;
        case Token::done:
            return;
        }
    }
}

// The cells are gathered first and put in column order once, so a row written out of order costs no
// more than one in order.
SheetRow readXlsxRow(XmlScanner& scanner, XlsxCellContext& context, RawCell& cell, const QString& part) {
    QList<std::pair<int, CellValue>> cells;
    int column = -1;
    const int outside = scanner.depth() - 1;
    while (true) {
        const Token token = scanner.next();
        if (token == Token::end && scanner.depth() == outside) return SheetRow::ofCells(std::move(cells));
        if (token != Token::start) continue;
        if (scanner.localName() != "c") {
            scanner.skipElement();
            continue;
        }
        const QByteArrayView reference = scanner.rawAttribute("r");
        // The row is already known, so only the column of a reference is used. A cell without one
        // goes a column past the cell before it: after "C1" (column 2) it is 3, and the first in a
        // row is 0. Column 16383 is the last, so a cell without a reference cannot follow it.
        if (const std::optional<CellPosition> at = parseCellReference(reference))
            column = at->column;
        else if (reference.isEmpty() && column < 16383)
            ++column;
        else
            scanner.fail("a cell has an unreadable place");
        // Type and style must be taken before the content is read, because the next start tag
        // replaces the scanner's attributes. An absent or unreadable style becomes 0.
        cell.type = xlsxCellType(scanner.rawAttribute("t"));
        cell.style = scanner.rawAttribute("s").toInt();
        readXlsxCellContent(scanner, cell);
        CellValue value = xlsxCellValue(cell, context, part);
        if (!std::holds_alternative<std::monostate>(value)) {
            context.budget.spendCell();
            cells.append({column, std::move(value)});
        }
    }
}

}  // namespace

std::optional<QDateTime> xlsxSerialDateTime(double serial, bool date1904) {
    constexpr double kLastSerial = 2958466;  // 10000-01-01 in the 1900 system
    // Written as a negated range so that NaN is refused too.
    if (!(serial >= 0 && serial < kLastSerial)) return std::nullopt;
    qint64 days = qint64(std::floor(serial));
    qint64 milliseconds = std::llround((serial - double(days)) * 86400000.0);
    // Rounding can reach a full day: 1.9999999999 gives day 1 and 86400000 ms, which becomes day 2
    // at midnight.
    if (milliseconds >= 86400000) {
        ++days;
        milliseconds -= 86400000;
    }
    // The 1900 system counts a 29 February 1900 that never was: serials before it start a day later.
    const QDate epoch = date1904 ? QDate(1904, 1, 1) : (days < 60 ? QDate(1899, 12, 31) : QDate(1899, 12, 30));
    // In the 1900 system serial 59 gives 28 February 1900 and 61 gives 1 March; 60, the day that
    // never was, also gives 28 February.
    const QDate date = epoch.addDays(days);
    // The limit above is for the 1900 system; in the 1904 system, which starts 1462 days later,
    // the last serials would pass the year 9999.
    if (!date.isValid() || date.year() > 9999) return std::nullopt;
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(int(milliseconds)), Qt::UTC);
}

// Texts are found by position, so an empty item is appended too; leaving it out would shift the
// indexes after it.
QStringList readXlsxSharedStrings(const QByteArray& bytes, WorkbookBudget& budget) {
    const QString part = u"shared strings"_s;
    const QByteArray text = xmlPartAsUtf8(bytes, part);
    XmlScanner scanner(text, part, &budget);
    QStringList texts;
    for (Token token; (token = scanner.next()) != Token::done;) {
        if (token != Token::start || scanner.localName() != "si") continue;
        budget.spendSharedText();
        texts.append(readXlsxStringItem(scanner));
    }
    return texts;
}

Sheet readXlsxSheet(const QString& name, const QByteArray& bytes, XlsxCellContext& context) {
    Sheet sheet(name);
    const QByteArray text = xmlPartAsUtf8(bytes, name);
    XmlScanner scanner(text, name, &context.budget);
    RawCell cell;
    int rowIndex = -1;
    bool seenRoot = false;
    for (Token token; (token = scanner.next()) != Token::done;) {
        if (token != Token::start) continue;
        if (!seenRoot) {
            seenRoot = true;
            if (scanner.localName() != "worksheet") return sheet;  // a chart sheet or another kind holds no cells
            continue;
        }
        if (scanner.localName() != "row") continue;
        // Numbers in the file start at 1, rowIndex at 0: "5" gives 4, and a row without a number
        // after it gives 5. A number that is present but unreadable or out of range is refused.
        const QByteArrayView number = scanner.rawAttribute("r");
        bool ok = false;
        const int given = number.toInt(&ok);
        if (number.isEmpty() && rowIndex < 1048575)
            ++rowIndex;
        else if (ok && given >= 1 && given <= 1048576)
            rowIndex = given - 1;
        else
            scanner.fail("a row has an unreadable number");
        // Each row counts, with the empty rows before it, so a far row number cannot take all memory.
        for (int padding = sheet.rowCount(); padding <= rowIndex; ++padding) context.budget.spendCell();
        // With 2 rows held and rowIndex 9, the loop above spends 8 before this row's cells are
        // read.
        sheet.putRow(rowIndex, readXlsxRow(scanner, context, cell, name));
    }
    return sheet;
}

}  // namespace tarvo
