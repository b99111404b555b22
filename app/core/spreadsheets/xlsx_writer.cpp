/*
 * Encodes a Workbook as .xlsx bytes with libxlsxwriter, going through a file in a temporary folder
 * that is read back into memory. For each sheet the column widths are set, then the cells with
 * values are written, then styled blanks for cells without one. The library's functions are
 * reached through one shared table bound on first use, and one XlsxFormats per workbook hands out
 * the cell formats. The book must be closed exactly once, since closing both produces the file and
 * frees the book with its formats.
 */
#include "core/spreadsheets/xlsx_writer.h"

#include "core/spreadsheets/workbook.h"
#include "core/utils/late_bound_library.h"
#include "core/utils/state_error.h"
#include "core/utils/whole_characters.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <xlsxwriter.h>

namespace tarvo {

namespace {

// Bound at the first export, so the start-up does not load the writer and its compression library.
struct XlsxWriterLibrary {
    // Declared first so that it is constructed before the bound functions below and destroyed
    // after them.
    LateBoundLibrary library{TARVO_XLSXWRITER_FILE};
    TARVO_LATE_BOUND(format_set_align);
    TARVO_LATE_BOUND(format_set_bg_color);
    TARVO_LATE_BOUND(format_set_bold);
    TARVO_LATE_BOUND(format_set_font_color);
    TARVO_LATE_BOUND(format_set_font_name);
    TARVO_LATE_BOUND(format_set_num_format);
    TARVO_LATE_BOUND(workbook_add_format);
    TARVO_LATE_BOUND(workbook_add_worksheet);
    TARVO_LATE_BOUND(workbook_close);
    TARVO_LATE_BOUND(workbook_new_opt);
    TARVO_LATE_BOUND(worksheet_set_column);
    TARVO_LATE_BOUND(worksheet_write_blank);
    TARVO_LATE_BOUND(worksheet_write_boolean);
    TARVO_LATE_BOUND(worksheet_write_datetime);
    TARVO_LATE_BOUND(worksheet_write_number);
    TARVO_LATE_BOUND(worksheet_write_string);
};

const XlsxWriterLibrary& xlsxWriterLibrary() {
    static const XlsxWriterLibrary library;
    return library;
}

// The longest text a spreadsheet cell holds, in characters.
constexpr qsizetype kCellTextLimit = 32767;
constexpr int kLastColumn = 16383;

[[noreturn]] void failWorkbookEncoding() { throw StateError(u"Could not encode Excel workbook"_s); }

// The text is cut while still UTF-16, since the limit is not one of UTF-8 bytes.
QByteArray cellTextBytes(const QString& text) {
    return text.left(wholeCharactersLength(text, kCellTextLimit)).toUtf8();
}

// One writer format per distinct look, made when first needed.
class XlsxFormats {
public:
    explicit XlsxFormats(lxw_workbook* workbook) : workbook_(workbook) {}

    // Null stands for the default look. A format is searched by style and by whether it is for a
    // date-time, so one style can have two formats. An unstyled date-time gets the default
    // CellStyle, as it still needs the number format.
    lxw_format* formatFor(const std::optional<CellStyle>& style, bool dateTime) {
        if (!style && !dateTime) return nullptr;
        const XlsxWriterLibrary& xlsx = xlsxWriterLibrary();
        const CellStyle look = style.value_or(CellStyle{});
        for (const Made& made : made_)
            if (made.style == look && made.dateTime == dateTime) return made.format;
        lxw_format* format = xlsx.workbook_add_format(workbook_);
        if (look.bold) xlsx.format_set_bold(format);
        if (look.centered) {
            // libxlsxwriter keeps horizontal and vertical alignment apart, so the second call does
            // not undo the first.
            xlsx.format_set_align(format, LXW_ALIGN_CENTER);
            xlsx.format_set_align(format, LXW_ALIGN_VERTICAL_CENTER);
        }
        // Only the low 24 bits are kept: 0xFF336699 becomes 0x336699.
        if (look.fontColor) xlsx.format_set_font_color(format, lxw_color_t(*look.fontColor & 0xFFFFFF));
        if (look.fillColor) xlsx.format_set_bg_color(format, lxw_color_t(*look.fillColor & 0xFFFFFF));
        if (look.fontName) xlsx.format_set_font_name(format, look.fontName->toUtf8().constData());
        if (dateTime) xlsx.format_set_num_format(format, "yyyy-mm-dd hh:mm:ss");
        made_.append({look, dateTime, format});
        return format;
    }

private:
    struct Made {
        CellStyle style;
        bool dateTime;
        lxw_format* format;
    };
    lxw_workbook* workbook_;
    QList<Made> made_;
};

lxw_datetime writerDateTime(const QDateTime& value) {
    const QDate date = value.date();
    const QTime time = value.time();
    // Milliseconds go into the fractional seconds: 7 s and 250 ms give 7.25. The wall-clock fields
    // are taken without a time zone conversion.
    return {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second() + time.msec() / 1000.0};
}

lxw_error writeXlsxCell(lxw_worksheet* sheet, int row, int column, const CellValue& value, XlsxFormats& formats,
                        const std::optional<CellStyle>& style) {
    const XlsxWriterLibrary& xlsx = xlsxWriterLibrary();
    const auto r = lxw_row_t(row);
    const auto c = lxw_col_t(column);
    if (const auto* text = std::get_if<QString>(&value))
        return xlsx.worksheet_write_string(sheet, r, c, cellTextBytes(*text).constData(), formats.formatFor(style, false));
    if (const auto* integer = std::get_if<qint64>(&value))
        return xlsx.worksheet_write_number(sheet, r, c, double(*integer), formats.formatFor(style, false));
    if (const auto* real = std::get_if<double>(&value))
        return xlsx.worksheet_write_number(sheet, r, c, *real, formats.formatFor(style, false));
    if (const auto* flag = std::get_if<bool>(&value))
        return xlsx.worksheet_write_boolean(sheet, r, c, *flag ? 1 : 0, formats.formatFor(style, false));
    if (const auto* moment = std::get_if<QDateTime>(&value)) {
        lxw_datetime when = writerDateTime(*moment);
        return xlsx.worksheet_write_datetime(sheet, r, c, &when, formats.formatFor(style, true));
    }
    // An empty value writes nothing and is no error; writeXlsxSheet adds a blank when the cell has
    // a style.
    return LXW_NO_ERROR;
}

// Columns between given widths get the default in one range: with a default of 10 and column 2 at
// 20, columns 0 to 1 get 10, column 2 gets 20 and 3 to 16383 get 10. This needs the keys in
// ascending order. Without a default, the gaps are left alone.
void writeXlsxColumnWidths(lxw_worksheet* worksheet, const Sheet& sheet) {
    const XlsxWriterLibrary& xlsx = xlsxWriterLibrary();
    const std::optional<double> fallback = sheet.defaultColumnWidth();
    int next = 0;  // the first column not given a width yet
    const auto fillTo = [&](int last) {
        if (fallback && next <= last)
            xlsx.worksheet_set_column(worksheet, lxw_col_t(next), lxw_col_t(last), *fallback, nullptr);
    };
    for (auto it = sheet.columnWidths().cbegin(); it != sheet.columnWidths().cend(); ++it) {
        if (it.key() < 0 || it.key() > kLastColumn) continue;
        fillTo(it.key() - 1);
        xlsx.worksheet_set_column(worksheet, lxw_col_t(it.key()), lxw_col_t(it.key()), it.value(), nullptr);
        next = it.key() + 1;
    }
    fillTo(kLastColumn);
}

void writeXlsxSheet(lxw_workbook* workbook, const Sheet& sheet, XlsxFormats& formats) {
    const XlsxWriterLibrary& xlsx = xlsxWriterLibrary();
    lxw_worksheet* worksheet = xlsx.workbook_add_worksheet(workbook, sheet.name().toUtf8().constData());
    // Null comes back when the library refuses the sheet, for example for a name already used.
    if (!worksheet) failWorkbookEncoding();
    writeXlsxColumnWidths(worksheet, sheet);
    const auto& styles = sheet.styles();
    for (int row = 0; row < sheet.rowCount(); ++row) {
        for (const auto& [column, value] : sheet.rows()[row].cells()) {
            const auto styled = styles.constFind({row, column});
            const std::optional<CellStyle> style =
                styled == styles.cend() ? std::nullopt : std::optional<CellStyle>(*styled);
            if (writeXlsxCell(worksheet, row, column, value, formats, style) != LXW_NO_ERROR) failWorkbookEncoding();
        }
    }
    // Styled cells without a value are written as styled blanks.
    for (auto it = styles.cbegin(); it != styles.cend(); ++it) {
        const auto [row, column] = it.key();
        // Cells with a value got their style in the loop above; a blank written over one would
        // replace the value.
        if (std::holds_alternative<std::monostate>(sheet.cell(row, column)))
            xlsx.worksheet_write_blank(worksheet, lxw_row_t(row), lxw_col_t(column), formats.formatFor(*it, false));
    }
}

}  // namespace

QByteArray writeXlsxWorkbook(const Workbook& workbook) {
    // The writer of this version writes only to a file.
    QTemporaryDir folder;
    if (!folder.isValid()) failWorkbookEncoding();
    const QString path = folder.filePath(u"workbook.xlsx"_s);
    const XlsxWriterLibrary& xlsx = xlsxWriterLibrary();
    // The options hold a plain pointer into this array, so it needs a name and must outlive the
    // call that takes them.
    QByteArray scratch = QFile::encodeName(folder.path());
    lxw_workbook_options options{};
    // The styled blanks are written after all the rows of a sheet, which constant-memory mode
    // would not allow, as it lets go of a row once a later one is begun.
    options.constant_memory = LXW_FALSE;
    options.tmpdir = scratch.data();
    options.use_zip64 = LXW_FALSE;
    lxw_workbook* book = xlsx.workbook_new_opt(QFile::encodeName(path).constData(), &options);
    if (!book) failWorkbookEncoding();
    try {
        XlsxFormats formats(book);
        for (const Sheet& sheet : workbook.sheets()) writeXlsxSheet(book, sheet, formats);
    } catch (...) {
        // Closing frees the book; its result is dropped so that the first error goes on to the
        // caller.
        xlsx.workbook_close(book);
        throw;
    }
    if (xlsx.workbook_close(book) != LXW_NO_ERROR) failWorkbookEncoding();
    QFile written(path);
    if (!written.open(QIODevice::ReadOnly)) failWorkbookEncoding();
    QByteArray bytes = written.readAll();
    // readAll gives an empty array on a read error, so this covers that case as well.
    if (bytes.isEmpty()) failWorkbookEncoding();
    return bytes;
}

}  // namespace tarvo
