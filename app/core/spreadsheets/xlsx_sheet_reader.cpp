#include "core/spreadsheets/xlsx_sheet_reader.h"

#include "core/spreadsheets/cell_reference.h"
#include "core/spreadsheets/workbook_read_error.h"

#include <QtCore/QTimeZone>
#include <QtCore/QStringDecoder>
#include <QtCore/QXmlStreamReader>

#include <cmath>
#include <memory>

namespace tarvo {

namespace {

using Reason = WorkbookReadError::Reason;

QStringView xlsxLocalName(QStringView qualified) {
    const qsizetype colon = qualified.indexOf(u':');
    return colon < 0 ? qualified : qualified.mid(colon + 1);
}

QStringView xlsxAttribute(const QXmlStreamAttributes& attributes, QStringView name) {
    for (const QXmlStreamAttribute& attribute : attributes)
        if (attribute.qualifiedName() == name) return attribute.value();
    return {};
}

// Reads the next token, refusing document types (and with them every declared entity) and errors.
QXmlStreamReader::TokenType nextXlsxToken(QXmlStreamReader& reader, const QString& part) {
    const QXmlStreamReader::TokenType token = reader.readNext();
    if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference)
        throw WorkbookReadError(Reason::damaged, part + u": document type declarations are not accepted"_s);
    if (token == QXmlStreamReader::Invalid)
        throw WorkbookReadError(Reason::damaged, part + u": "_s + reader.errorString());
    return token;
}

// A reader of the part, on text decoded at once when it is UTF-8 (the reader is quicker on text); otherwise on
// the bytes, following the part's own declaration and reporting what it cannot decode.
std::unique_ptr<QXmlStreamReader> xlsxXmlReader(const QByteArray& bytes, QString& decoded) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    decoded = decoder.decode(bytes);
    auto reader =
        decoder.hasError() ? std::make_unique<QXmlStreamReader>(bytes) : std::make_unique<QXmlStreamReader>(decoded);
    reader->setNamespaceProcessing(false);
    return reader;
}

// Spreadsheet text escapes characters XML cannot hold as "_xHHHH_".
QString withXlsxEscapesDecoded(QString text) {
    if (!text.contains(u"_x"_s)) return text;
    QString decoded;
    decoded.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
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

// The text of a string item (<si> or <is>): its own <t> or the <t> of each run; phonetic runs skipped.
QString readXlsxStringItem(QXmlStreamReader& reader, const QString& part) {
    QString text;
    int depth = 1;
    bool inPhonetic = false;
    while (depth > 0) {
        switch (nextXlsxToken(reader, part)) {
        case QXmlStreamReader::StartElement: {
            ++depth;
            const QStringView name = xlsxLocalName(reader.qualifiedName());
            if (name == u"rPh") inPhonetic = true;
            if (name == u"t" && !inPhonetic) {
                text += reader.readElementText();
                --depth;
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            --depth;
            if (xlsxLocalName(reader.qualifiedName()) == u"rPh") inPhonetic = false;
            break;
        case QXmlStreamReader::EndDocument:
            throw WorkbookReadError(Reason::damaged, part);
        default:
            break;
        }
    }
    return withXlsxEscapesDecoded(std::move(text));
}

enum class XlsxCellType { number, sharedString, inlineString, formulaString, error, boolean, isoDate };

XlsxCellType xlsxCellType(QStringView type) {
    if (type == u"s") return XlsxCellType::sharedString;
    if (type == u"inlineStr") return XlsxCellType::inlineString;
    if (type == u"str") return XlsxCellType::formulaString;
    if (type == u"e") return XlsxCellType::error;
    if (type == u"b") return XlsxCellType::boolean;
    if (type == u"d") return XlsxCellType::isoDate;
    return XlsxCellType::number;
}

// One cell as written; the value buffer is reused from cell to cell.
struct RawCell {
    XlsxCellType type = XlsxCellType::number;
    int style = 0;
    QString value;
    std::optional<QString> inlineText;
};

CellValue xlsxNumberValue(QStringView text, bool dateStyled, bool date1904) {
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (!ok || !std::isfinite(number)) return text.toString();  // kept as written for its reader to judge
    if (dateStyled)
        if (std::optional<QDateTime> moment = xlsxSerialDateTime(number, date1904)) return *moment;
    if (!text.contains(u'.') && !text.contains(u'e', Qt::CaseInsensitive)) {
        const qint64 integer = text.toLongLong(&ok);
        if (ok) return integer;
    }
    return number;
}

CellValue xlsxCellValue(const RawCell& cell, const XlsxCellContext& context, const QString& part) {
    if (cell.type == XlsxCellType::inlineString) {
        const QString text = cell.inlineText.value_or(cell.value);
        return text.isEmpty() ? CellValue{} : CellValue{text};
    }
    const QStringView value = QStringView(cell.value).trimmed();
    if (value.isEmpty()) return {};
    switch (cell.type) {
    case XlsxCellType::sharedString: {
        bool ok = false;
        const qint64 index = value.toLongLong(&ok);
        if (!ok || index < 0 || index >= context.sharedStrings.size())
            throw WorkbookReadError(Reason::damaged,
                                    part + u": a cell names a shared text the workbook does not hold"_s);
        const QString& text = context.sharedStrings[index];
        return text.isEmpty() ? CellValue{} : CellValue{text};
    }
    case XlsxCellType::formulaString:
    case XlsxCellType::error:
        return cell.value;
    case XlsxCellType::boolean:
        if (value == u"1" || value.compare(u"true", Qt::CaseInsensitive) == 0) return true;
        if (value == u"0" || value.compare(u"false", Qt::CaseInsensitive) == 0) return false;
        return cell.value;
    case XlsxCellType::isoDate: {
        const QDateTime moment = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
        if (!moment.isValid()) return cell.value;
        return QDateTime(moment.date(), moment.time(), Qt::UTC);
    }
    default:
        break;
    }
    const bool dateStyled = cell.style >= 0 && cell.style < context.dateStyles.size() && context.dateStyles[cell.style];
    return xlsxNumberValue(value, dateStyled, context.date1904);
}

void spendXlsxCell(XlsxCellContext& context) {
    if (--context.cellBudget < 0) throw WorkbookReadError(Reason::tooLarge, u"it holds too many cells"_s);
}

// Reads a cell's content after its start tag, whose type and style are already in `cell`.
void readXlsxCellContent(QXmlStreamReader& reader, const QString& part, RawCell& cell) {
    cell.value.resize(0);
    cell.inlineText.reset();
    int depth = 1;
    bool inValue = false;
    while (depth > 0) {
        switch (nextXlsxToken(reader, part)) {
        case QXmlStreamReader::StartElement: {
            const QStringView name = xlsxLocalName(reader.qualifiedName());
            if (name == u"v" && depth == 1) {
                inValue = true;
                ++depth;
            } else if (name == u"is") {
                cell.inlineText = readXlsxStringItem(reader, part);
            } else {
                reader.skipCurrentElement();
            }
            break;
        }
        case QXmlStreamReader::Characters:
            if (inValue) cell.value.append(reader.text());
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            inValue = false;
            break;
        case QXmlStreamReader::EndDocument:
            throw WorkbookReadError(Reason::damaged, part);
        default:
            break;
        }
    }
}

SheetRow readXlsxRow(QXmlStreamReader& reader, const QString& part, XlsxCellContext& context, RawCell& cell) {
    SheetRow row;
    int column = -1;
    int depth = 1;
    while (depth > 0) {
        switch (nextXlsxToken(reader, part)) {
        case QXmlStreamReader::StartElement: {
            if (xlsxLocalName(reader.qualifiedName()) != u"c") {
                reader.skipCurrentElement();
                break;
            }
            const QXmlStreamAttributes attributes = reader.attributes();
            const QStringView reference = xlsxAttribute(attributes, u"r");
            if (const std::optional<CellPosition> at = parseCellReference(reference))
                column = at->column;
            else if (reference.isEmpty() && column < 16383)
                ++column;
            else
                throw WorkbookReadError(Reason::damaged, part + u": a cell has an unreadable place"_s);
            cell.type = xlsxCellType(xlsxAttribute(attributes, u"t"));
            cell.style = xlsxAttribute(attributes, u"s").toInt();
            readXlsxCellContent(reader, part, cell);
            CellValue value = xlsxCellValue(cell, context, part);
            if (!std::holds_alternative<std::monostate>(value)) {
                spendXlsxCell(context);
                row.set(column, std::move(value));
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::EndDocument:
            throw WorkbookReadError(Reason::damaged, part);
        default:
            break;
        }
    }
    return row;
}

}  // namespace

std::optional<QDateTime> xlsxSerialDateTime(double serial, bool date1904) {
    constexpr double kLastSerial = 2958466;  // 10000-01-01 in the 1900 system
    if (!(serial >= 0 && serial < kLastSerial)) return std::nullopt;
    qint64 days = qint64(std::floor(serial));
    qint64 milliseconds = std::llround((serial - double(days)) * 86400000.0);
    if (milliseconds >= 86400000) {
        ++days;
        milliseconds -= 86400000;
    }
    // The 1900 system counts a 29 February 1900 that never was: serials before it start a day later.
    const QDate epoch = date1904 ? QDate(1904, 1, 1) : (days < 60 ? QDate(1899, 12, 31) : QDate(1899, 12, 30));
    const QDate date = epoch.addDays(days);
    if (!date.isValid() || date.year() > 9999) return std::nullopt;
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(int(milliseconds)), Qt::UTC);
}

QStringList readXlsxSharedStrings(const QByteArray& bytes) {
    const QString part = u"shared strings"_s;
    QStringList texts;
    QString decoded;
    const std::unique_ptr<QXmlStreamReader> parser = xlsxXmlReader(bytes, decoded);
    QXmlStreamReader& reader = *parser;
    while (!reader.atEnd()) {
        if (nextXlsxToken(reader, part) == QXmlStreamReader::StartElement &&
            xlsxLocalName(reader.qualifiedName()) == u"si")
            texts.append(readXlsxStringItem(reader, part));
    }
    return texts;
}

Sheet readXlsxSheet(const QString& name, const QByteArray& bytes, XlsxCellContext& context) {
    Sheet sheet(name);
    QString decoded;
    const std::unique_ptr<QXmlStreamReader> parser = xlsxXmlReader(bytes, decoded);
    QXmlStreamReader& reader = *parser;
    RawCell cell;
    int rowIndex = -1;
    bool seenRoot = false;
    while (!reader.atEnd()) {
        if (nextXlsxToken(reader, name) != QXmlStreamReader::StartElement) continue;
        const QStringView element = xlsxLocalName(reader.qualifiedName());
        if (!seenRoot) {
            seenRoot = true;
            if (element != u"worksheet") return sheet;  // a chart sheet or another kind holds no cells
            continue;
        }
        if (element != u"row") continue;
        const QStringView number = xlsxAttribute(reader.attributes(), u"r");
        bool ok = false;
        const int given = number.toInt(&ok);
        if (number.isEmpty() && rowIndex < 1048575)
            ++rowIndex;
        else if (ok && given >= 1 && given <= 1048576)
            rowIndex = given - 1;
        else
            throw WorkbookReadError(Reason::damaged, name + u": a row has an unreadable number"_s);
        // Each row counts, with the empty rows before it, so a far row number cannot take all memory.
        for (int padding = sheet.rowCount(); padding <= rowIndex; ++padding) spendXlsxCell(context);
        SheetRow row = readXlsxRow(reader, name, context, cell);
        sheet.putRow(rowIndex, std::move(row));
    }
    return sheet;
}

}  // namespace tarvo
