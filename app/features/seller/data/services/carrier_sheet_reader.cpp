/*
 * Turns the bytes of a statement file into sheets with a header and data rows. Text files go
 * through decodeText and splitCsv, workbooks through the Excel decoder and sheetGrid; both end as
 * the same grid of strings, which fromGrid cuts into a header, padded rows and their row numbers.
 * Cancellation is checked between batches of rows and leaves by exception, so a cancelled read
 * returns no partial result.
 */
#include "features/seller/data/services/carrier_sheet_reader.h"

#include "core/spreadsheets/excel_lenient.h"
#include "core/spreadsheets/workbook.h"
#include "core/spreadsheets/workbook_read_cancellation.h"
#include "features/seller/data/services/carrier_sheet_aliases.h"

#include <QtCore/QStringDecoder>
#include <algorithm>
#include <cmath>

namespace tarvo {

namespace {

using TextGrid = QList<QStringList>;

// Bounds only the search by role names; the fallback in headerRow looks through the whole grid.
constexpr int headerSearchRows = 15;
// Below this limit a double holds every whole number exactly and fits a qint64, so the cast in
// cellText loses nothing.
constexpr double wholeNumberLimit = 1e15;
constexpr int cancellationCheckEvery = 4096;

// A null pointer means that the read cannot be cancelled.
void checkCancelled(const WorkbookReadCancellation* cancellation) {
    if (cancellation && cancellation->isCancelled()) throw WorkbookReadCancelled();
}

// UTF-8 without its byte-order mark; a text that is not UTF-8 is read as Latin-1, one character a byte.
QString decodeText(const QByteArray& data) {
    const QByteArrayView text = data.startsWith("\xEF\xBB\xBF") ? QByteArrayView(data).sliced(3) : QByteArrayView(data);
    // Stateless makes a sequence cut off at the end of the data count as an error, instead of
    // being held back for a next call that never comes.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = utf8.decode(text);
    if (utf8.hasError()) return QString::fromLatin1(data);
    return decoded;
}

// Only the first line is counted, and a tie goes to the comma: "order;cod,egp;fee" has two
// semicolons against one comma, so the semicolon separates.
QChar csvDelimiter(const QString& text) {
    const qsizetype end = text.indexOf(u'\n');
    const QStringView firstLine = QStringView(text).left(end < 0 ? text.size() : end);
    return firstLine.count(u';') > firstLine.count(u',') ? u';' : u',';
}

// Walks the text once, with `quoted` telling whether separators and line breaks are plain text. A
// doubled quote inside quotes stands for one, so `"a ""b"", c",5` gives the two fields `a "b", c`
// and `5`. A blank line still becomes a row with one empty field, so it keeps its place in the row
// numbering.
TextGrid splitCsv(const QString& text, const WorkbookReadCancellation* cancellation) {
    const QChar delimiter = csvDelimiter(text);
    TextGrid grid;
    QStringList row;
    QString field;
    bool quoted = false;
    const auto endField = [&] {
        row.append(field.trimmed());
        field.clear();
    };
    const auto endRow = [&] {
        endField();
        grid.append(std::move(row));
        // A moved-from list has no promised content, so the next row starts from a fresh one.
        row = QStringList();
        if (grid.size() % cancellationCheckEvery == 0) checkCancelled(cancellation);
    };
    const qsizetype length = text.size();
    for (qsizetype at = 0; at < length; ++at) {
        const QChar c = text[at];
        if (quoted) {
            if (c != u'"') {
                field.append(c);
            } else if (at + 1 < length && text[at + 1] == u'"') {
                field.append(u'"');
                ++at;
            } else {
                quoted = false;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == delimiter) {
            endField();
        } else if (c == u'\n') {
            endRow();
        } else if (c == u'\r') {
            // A carriage return and line feed together are one break; ending a row on each would
            // add an empty row after every line and shift the row numbers.
            if (at + 1 < length && text[at + 1] == u'\n') ++at;
            endRow();
        } else {
            field.append(c);
        }
    }
    // Closes a last line that has no line break; a text that ends with one adds no further row.
    if (!field.isEmpty() || !row.isEmpty()) endRow();
    return grid;
}

QString cellText(const CellValue& value) {
    if (const auto* text = std::get_if<QString>(&value)) return text->trimmed();
    if (const auto* integer = std::get_if<qint64>(&value)) return QString::number(*integer);
    // Whole doubles are written as integers, so an order number stored as 1001234567.0 compares as
    // "1001234567". Other reals use the fewest digits that read back as the same value.
    if (const auto* real = std::get_if<double>(&value)) {
        if (std::isfinite(*real) && *real == std::trunc(*real) && std::abs(*real) < wholeNumberLimit)
            return QString::number(qint64(*real));
        return QString::number(*real, 'g', QLocale::FloatingPointShortest);
    }
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? u"TRUE"_s : u"FALSE"_s;
    if (const auto* moment = std::get_if<QDateTime>(&value)) return moment->toString(Qt::ISODate);
    return {};
}

TextGrid sheetGrid(const Sheet& sheet, const WorkbookReadCancellation* cancellation) {
    TextGrid grid;
    grid.reserve(sheet.rowCount());
    for (const SheetRow& cells : sheet.rows()) {
        // Sized up front and filled by column index, so columns without a value stay empty strings
        // and the rest keep their position. This relies on each column index being below
        // cellCount().
        QStringList row(cells.cellCount());
        for (const auto& [column, value] : cells.cells()) row[column] = cellText(value);
        grid.append(std::move(row));
        if (grid.size() % cancellationCheckEvery == 0) checkCancelled(cancellation);
    }
    return grid;
}

bool hasText(const QStringList& row, int atLeast) {
    int filled = 0;
    for (const QString& cell : row)
        if (!cell.trimmed().isEmpty() && ++filled >= atLeast) return true;
    return false;
}

// The row the header stands on: of the first rows, the one with the most cells naming a role (the
// earliest of equals); without any, the first row anywhere with two filled cells.
std::optional<qsizetype> headerRow(const TextGrid& grid) {
    std::optional<qsizetype> best;
    int bestCount = 0;
    for (qsizetype at = 0; at < std::min<qsizetype>(grid.size(), headerSearchRows); ++at) {
        int count = 0;
        for (const QString& cell : grid[at])
            if (namesAnyRole(CarrierSheetReader::normalizeHeader(cell))) ++count;
        // Strictly greater, so the earlier row wins a tie and a row naming no role is never
        // chosen. A title "Tracking report" counts one and loses to a header with four named cells
        // below it.
        if (count > bestCount) {
            bestCount = count;
            best = at;
        }
    }
    if (best) return best;
    for (qsizetype at = 0; at < grid.size(); ++at)
        if (hasText(grid[at], 2)) return at;
    return std::nullopt;
}

// Gives nothing when there is no header or no filled row below it. Rows above the header are
// dropped.
std::optional<CarrierSheet> fromGrid(const QString& name, const TextGrid& grid) {
    if (grid.isEmpty()) return std::nullopt;
    const std::optional<qsizetype> header = headerRow(grid);
    if (!header) return std::nullopt;
    const QStringList& headerCells = grid[*header];
    const qsizetype width = headerCells.size();
    QList<QStringList> rows;
    QList<int> numbers;
    for (qsizetype at = *header + 1; at < grid.size(); ++at) {
        const QStringList& cells = grid[at];
        if (!hasText(cells, 1)) continue;
        // Every row gets the header's width: shorter ones are padded with empty cells, longer ones
        // cut, so a column index valid for the header is valid for each row.
        QStringList row(width);
        for (qsizetype column = 0; column < std::min(width, cells.size()); ++column) row[column] = cells[column].trimmed();
        rows.append(std::move(row));
        // The one-based position in the grid, kept beside the row because blank rows are skipped:
        // with the header at index 2, a row at index 3 is number 4.
        numbers.append(int(at + 1));
    }
    if (rows.isEmpty()) return std::nullopt;
    return CarrierSheet(name, headerCells, std::move(rows), std::move(numbers));
}

}  // namespace

QList<CarrierSheet> CarrierSheetReader::read(const QByteArray& bytes, const QString& fileName,
                                             const WorkbookReadCancellation* cancellation) {
    const QString lower = fileName.toLower();
    QList<CarrierSheet> sheets;
    if (lower.endsWith(u".csv"_s) || lower.endsWith(u".txt"_s)) {
        if (std::optional<CarrierSheet> sheet = fromGrid(u"CSV"_s, splitCsv(decodeText(bytes), cancellation)))
            sheets.append(std::move(*sheet));
        return sheets;
    }
    const Workbook workbook = decodeExcelLenient(bytes, cancellation);
    for (const Sheet& sheet : workbook.sheets())
        if (std::optional<CarrierSheet> read = fromGrid(sheet.name(), sheetGrid(sheet, cancellation)))
            sheets.append(std::move(*read));
    std::stable_sort(sheets.begin(), sheets.end(), [](const CarrierSheet& a, const CarrierSheet& b) {
        return a.rows().size() > b.rows().size();
    });
    return sheets;
}

}  // namespace tarvo
