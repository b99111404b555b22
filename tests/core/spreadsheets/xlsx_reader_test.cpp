/*
 * Feeds crafted archives to the workbook reader and compares either the cells it returns or the
 * reason it refuses with. Inputs are built as XML parts, packed into an archive and sometimes
 * altered afterwards by replacing a part, removing an entry or changing a declared size. Limits
 * are passed per read, so small files can exceed them. The last test also goes through the lenient
 * decoder, to show that cancelling ends the read instead of starting a repair.
 */
#include "core/spreadsheets/cell_reference.h"
#include "core/spreadsheets/excel_lenient.h"
#include "core/spreadsheets/workbook_read_cancellation.h"
#include "core/spreadsheets/workbook_read_error.h"
#include "core/spreadsheets/xlsx_reader.h"
#include "core/spreadsheets/xlsx_sheet_reader.h"

#include "core/spreadsheets/crafted_workbook.h"
#include "support/qt_printers.h"

#include <QtCore/QStringEncoder>
#include <QtCore/QTimeZone>

#include <gtest/gtest.h>

namespace tarvo {
namespace {

using Reason = WorkbookReadError::Reason;

// UTC keeps the expected values independent of the time zone and daylight saving of the machine
// running the tests.
QDateTime wallClock(int year, int month, int day, int hour = 0, int minute = 0) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::UTC);
}

// The reason a read fails with; nothing when it reads.
std::optional<Reason> failureOf(const QByteArray& bytes, const WorkbookLimits& limits = {}) {
    // The workbook itself is dropped, since only success or the reason matters. Exceptions other
    // than WorkbookReadError pass through to the calling test.
    try {
        readXlsxWorkbook(bytes, limits);
    } catch (const WorkbookReadError& error) {
        return error.reason();
    }
    return std::nullopt;
}

const QByteArray kMainNamespace = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";

// Prefixed names, absolute targets, rich and phonetic texts, inline texts, formula results, booleans,
// errors, ISO dates, date-styled numbers, escapes, rows and cells without references, gaps.
CraftedWorkbook anotherProgramsWorkbook() {
    // The x: prefix is bound to the main namespace, so elements must be recognised by namespace
    // and local name, not by their literal tag text.
    CraftedWorkbook book;
    book.targetPrefix = u"/xl/"_s;
    // Cells refer to these texts by position. Text 1 joins its two runs into "Mona Ahmed" and
    // leaves out the phonetic text; in text 2 the escape _x000D_ stands for a carriage return.
    book.sharedStrings = "<x:sst xmlns:x=\"" + kMainNamespace +
                         "\" count=\"3\" uniqueCount=\"3\">"
                         "<x:si><x:t>رقم البوليصة</x:t></x:si>"
                         "<x:si><x:r><x:t>Mona </x:t></x:r><x:r><x:rPr><x:b/></x:rPr><x:t>Ahmed</x:t></x:r>"
                         "<x:rPh sb=\"0\" eb=\"1\"><x:t>phonetic</x:t></x:rPh></x:si>"
                         "<x:si><x:t>line_x000D_break</x:t></x:si></x:sst>";
    // A cell's s attribute is an index into cellXfs, not a format number. Thus s="1" leads to the
    // built-in date format 14, s="2" to the custom format 165, and s="3" to 166, which numFmts
    // does not define.
    book.styles = "<styleSheet xmlns=\"" + kMainNamespace +
                  "\"><numFmts count=\"1\">"
                  "<numFmt numFmtId=\"165\" formatCode=\"dd/mm/yyyy hh:mm\"/></numFmts>"
                  "<cellXfs count=\"4\"><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/><xf numFmtId=\"165\"/>"
                  "<xf numFmtId=\"166\"/></cellXfs></styleSheet>";
    // Positions are partly left out. The second cell of row 1 has no reference and lands in B1, D1
    // then leaves C1 empty, row 2 is absent, and the last row has no number and becomes row 4.
    book.sheets.append(
        {u"شحنات"_s, "<x:worksheet xmlns:x=\"" + kMainNamespace +
                         "\"><x:sheetData>"
                         "<x:row r=\"1\"><x:c r=\"A1\" t=\"s\"><x:v>0</x:v></x:c><x:c t=\"s\"><x:v>1</x:v></x:c>"
                         "<x:c r=\"D1\" t=\"inlineStr\"><x:is><x:t>inline</x:t></x:is></x:c></x:row>"
                         "<x:row r=\"3\"><x:c r=\"A3\"><x:v>12345</x:v></x:c><x:c r=\"B3\"><x:v>1250.5</x:v></x:c>"
                         "<x:c r=\"C3\" t=\"b\"><x:v>1</x:v></x:c><x:c r=\"D3\" t=\"e\"><x:v>#N/A</x:v></x:c>"
                         "<x:c r=\"E3\" t=\"str\"><x:f>A3&amp;\"x\"</x:f><x:v>12345x</x:v></x:c>"
                         "<x:c r=\"F3\" s=\"1\"><x:v>45726</x:v></x:c><x:c r=\"G3\" s=\"2\"><x:v>45726.5</x:v></x:c>"
                         "<x:c r=\"H3\" t=\"d\"><x:v>2025-03-10T08:30:00</x:v></x:c>"
                         "<x:c r=\"I3\" s=\"3\"><x:v>7</x:v></x:c><x:c r=\"J3\" t=\"s\"><x:v>2</x:v></x:c></x:row>"
                         "<x:row><x:c r=\"AA4\"><x:v>1E3</x:v></x:c><x:c r=\"AB4\"><x:v>1e999</x:v></x:c></x:row>"
                         "</x:sheetData></x:worksheet>"});
    // This becomes xl/worksheets/sheet2.xml, the part a later test removes to get a listed sheet
    // without its content.
    book.sheets.append({u"empty"_s, worksheetXml({})});
    return book;
}

TEST(XlsxReaderTest, ReadsAWorkbookWrittenByAnotherProgram) {
    const Workbook book = readXlsxWorkbook(anotherProgramsWorkbook().bytes());
    ASSERT_EQ(book.sheets().size(), 2u);
    EXPECT_EQ(book.sheets()[0].name(), u"شحنات"_s);
    EXPECT_EQ(book.sheets()[1].name(), u"empty"_s);
    EXPECT_EQ(book.sheets()[1].rowCount(), 0);

    const Sheet& sheet = book.sheets()[0];
    ASSERT_EQ(sheet.rowCount(), 4);
    struct Case {
        int row, column;
        CellValue expected;
    };
    // Rows and columns count from zero, so AA4 is {3, 26}. The written form decides the number
    // type: 12345 becomes an integer, while 1E3 becomes the floating-point 1000.0 although its
    // value is whole.
    const Case cases[] = {
        {0, 0, u"رقم البوليصة"_s},
        {0, 1, u"Mona Ahmed"_s},  // a cell without a reference follows the one before it
        {0, 2, {}},
        {0, 3, u"inline"_s},
        {2, 0, qint64(12345)},
        {2, 1, 1250.5},
        {2, 2, true},
        {2, 3, u"#N/A"_s},
        {2, 4, u"12345x"_s},  // the formula's last result, never the formula
        {2, 5, wallClock(2025, 3, 10)},
        {2, 6, wallClock(2025, 3, 10, 12)},
        {2, 7, wallClock(2025, 3, 10, 8, 30)},
        {2, 8, qint64(7)},  // a style with no such format is no date
        {2, 9, u"line\rbreak"_s},
        {3, 26, 1000.0},      // a row without a number follows the one before it
        {3, 27, u"1e999"_s},  // no infinite numbers: kept as written
    };
    for (const Case& c : cases) EXPECT_EQ(sheet.cell(c.row, c.column), c.expected) << c.row << "," << c.column;
    EXPECT_TRUE(sheet.rows()[1].isEmpty());
    // The width follows the furthest cell: D1 gives 4 here, and AB4, in column 27, gives 28 for
    // the last row although it stores two cells.
    EXPECT_EQ(sheet.rows()[0].cellCount(), 4);
    EXPECT_EQ(sheet.rows()[3].cellCount(), 28);
    EXPECT_EQ(sheet.rows()[3].cells().size(), 2);  // the far cells cost no padding
}

TEST(XlsxReaderTest, ReadsSerialDatesOfBothDateSystems) {
    struct Case {
        double serial;
        bool date1904;
        std::optional<QDateTime> expected;
    };
    // The 1900 system counts a 29 February 1900 that never existed as serial 60, so 59 and 61 are
    // neighbouring days. The 1904 system starts at 0 and lies 1462 days apart: 44264 there and
    // 45726 here are both 10 March 2025. A fraction is the part of the day, .75 being 18:00. A
    // negative serial and one beyond the year 9999 give no date.
    const Case cases[] = {
        {1, false, wallClock(1900, 1, 1)},
        {59, false, wallClock(1900, 2, 28)},
        {61, false, wallClock(1900, 3, 1)},
        {45726, false, wallClock(2025, 3, 10)},
        {45726.75, false, wallClock(2025, 3, 10, 18)},
        {45726.999999999, false, wallClock(2025, 3, 11)},  // rounds into the next day, never to 24:00
        {0, true, wallClock(1904, 1, 1)},
        {44264, true, wallClock(2025, 3, 10)},
        {-1, false, std::nullopt},
        {3e6, false, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(xlsxSerialDateTime(c.serial, c.date1904), c.expected) << c.serial;

    // Checks the whole path: the date1904 flag in the workbook part has to reach the conversion of
    // a date-styled cell in a sheet.
    CraftedWorkbook book;
    book.workbookProperties = "<workbookPr date1904=\"1\"/>";
    book.styles = "<styleSheet xmlns=\"" + kMainNamespace +
                  "\"><cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/>"
                  "</cellXfs></styleSheet>";
    book.sheets.append({u"d"_s, worksheetXml("<row r=\"1\"><c r=\"A1\" s=\"1\"><v>44264</v></c></row>")});
    EXPECT_EQ(readXlsxWorkbook(book.bytes()).sheets()[0].cell(0, 0), CellValue(wallClock(2025, 3, 10)));
}

TEST(XlsxReaderTest, ReadsWhatItNeedsWhereOptionalPartsAreMissingOrBroken) {
    // A1 has neither a type nor a style, so reading it needs none of the optional parts. A t="s"
    // cell without shared texts is an error instead, as the refusal test below shows.
    CraftedWorkbook numbersOnly;
    numbersOnly.sheets.append({u"n"_s, worksheetXml("<row r=\"1\"><c r=\"A1\"><v>5</v></c></row>")});
    // No shared strings, no styles, and a content-types part that is no XML at all.
    const QByteArray bytes = withArchivePart(numbersOnly.bytes(), u"[Content_Types].xml"_s, "<Types");
    const Workbook book = readXlsxWorkbook(bytes);
    EXPECT_EQ(book.sheets()[0].cell(0, 0), CellValue(qint64(5)));
}

// Eight signature bytes and 504 zeros make 512 bytes, the size of a compound file's header. The
// appended UTF-16LE name is the only difference between the two variants, so it alone must turn
// the reason from notAWorkbook into encrypted.
QByteArray compoundFile(bool encrypted) {
    QByteArray bytes = QByteArray::fromHex("D0CF11E0A1B11AE1") + QByteArray(504, '\0');
    if (encrypted) bytes += QStringEncoder(QStringEncoder::Utf16LE).encode(u"EncryptedPackage"_s);
    return bytes;
}

TEST(XlsxReaderTest, RefusesFilesThatAreNoReadableWorkbookWithTheirReason) {
    CraftedWorkbook missingStrings;
    missingStrings.sheets.append({u"s"_s, worksheetXml("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>")});
    // Copied from the workbook above and given one shared text, so index 1 is the first one past
    // the end.
    CraftedWorkbook outOfRange = missingStrings;
    outOfRange.sharedStrings = "<sst xmlns=\"" + kMainNamespace + "\"><si><t>a</t></si></sst>";
    outOfRange.sheets[0].xml = worksheetXml("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>1</v></c></row>");
    // Entity b expands to ten times ten characters, just 100. That is far too small to be a matter
    // of size, so the refusal must come from the entity declarations, and the reason is damaged,
    // not tooLarge.
    CraftedWorkbook laughs;
    laughs.sheets.append({u"l"_s,
                          "<?xml version=\"1.0\"?><!DOCTYPE worksheet [<!ENTITY a \"aaaaaaaaaa\">"
                          "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]><worksheet xmlns=\"" +
                              kMainNamespace +
                              "\"><sheetData><row><c t=\"inlineStr\"><is><t>&b;</t></is></c>"
                              "</row></sheetData></worksheet>"});
    // XML predefines only amp, lt, gt, quot and apos; nbsp is known in HTML but needs a
    // declaration here.
    CraftedWorkbook undeclared;
    undeclared.sheets.append({u"u"_s, worksheetXml("<row><c t=\"inlineStr\"><is><t>&nbsp;</t></is></c></row>")});
    CraftedWorkbook badPlace;
    // XFE is column 16385, one past the last column XFD.
    badPlace.sheets.append({u"p"_s, worksheetXml("<row><c r=\"XFE1\"><v>1</v></c></row>")});
    const QByteArray valid = anotherProgramsWorkbook().bytes();
    // The workbook part still lists the second sheet after its entry is gone. Such a dangling
    // listing must fail the read rather than drop the sheet silently.
    const QByteArray noSheetPart = [] {
        QList<ZipEntry> entries = anotherProgramsWorkbook().entries();
        entries.removeIf([](const ZipEntry& e) { return e.name == u"xl/worksheets/sheet2.xml"; });
        return writeZipArchive(entries).value();
    }();

    struct Case {
        const char* what;
        QByteArray bytes;
        Reason expected;
    };
    // The reasons draw a line: notAWorkbook where no workbook can be found in the bytes, damaged
    // where there is one but its content cannot be relied on. A ZIP archive keeps its directory at
    // the end, so both cut archives lose what a reader needs first and fall on the notAWorkbook
    // side.
    const Case cases[] = {
        {"plain text", "name,phone\nMona,0100\n", Reason::notAWorkbook},
        {"no bytes", {}, Reason::notAWorkbook},
        {"an archive without a workbook", writeZipArchive({{u"notes.txt"_s, "hello"}}).value(), Reason::notAWorkbook},
        {"an old .xls file", compoundFile(false), Reason::notAWorkbook},
        {"a password-protected workbook", compoundFile(true), Reason::encrypted},
        {"a truncated archive", valid.left(valid.size() / 2), Reason::notAWorkbook},
        {"an archive cut inside its directory", valid.left(valid.size() - 30), Reason::notAWorkbook},
        {"text cells without their shared strings", missingStrings.bytes(), Reason::damaged},
        {"a text cell past the shared strings", outOfRange.bytes(), Reason::damaged},
        {"a sheet whose part is missing", noSheetPart, Reason::damaged},
        {"entities declared in a document type", laughs.bytes(), Reason::damaged},
        {"an undeclared entity", undeclared.bytes(), Reason::damaged},
        {"a cell beyond the last column", badPlace.bytes(), Reason::damaged},
    };
    for (const Case& c : cases) EXPECT_EQ(failureOf(c.bytes), c.expected) << c.what;
}

TEST(XlsxReaderTest, RefusesArchivesBeyondItsLimitsWithoutInflatingThem) {
    // Four MiB of spaces compress to very little, which gives a small archive with a large sheet
    // part.
    CraftedWorkbook padded;
    padded.sheets.append(
        {u"p"_s, worksheetXml("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>" + QByteArray(4 << 20, ' '))});
    const QByteArray honest = padded.bytes();
    // The unaltered archive has to read, otherwise the failures after changing its declared size
    // would prove nothing about that size.
    ASSERT_EQ(failureOf(honest), std::nullopt);
    const QString sheetPart = u"xl/worksheets/sheet1.xml"_s;

    QList<ZipEntry> crowded;
    // The loop runs up to and including maxEntries, which makes exactly one entry too many.
    for (int i = 0; i <= WorkbookLimits{}.maxEntries; ++i) crowded.append({u"f%1.txt"_s.arg(i), "x"});
    CraftedWorkbook manyCells;
    manyCells.sheets.append({u"m"_s, worksheetXml("<row r=\"1\"><c r=\"A1\"><v>1</v></c><c r=\"B1\"><v>2</v></c>"
                                                  "<c r=\"C1\"><v>3</v></c></row>")});
    // Only one cell is stored, but it sits in the last row a sheet can have. With maxCells at 1000
    // the read can fail only if the empty rows before it count as well.
    CraftedWorkbook farRow;
    farRow.sheets.append({u"f"_s, worksheetXml("<row r=\"1048576\"><c r=\"A1048576\"><v>1</v></c></row>")});

    struct Case {
        const char* what;
        QByteArray bytes;
        WorkbookLimits limits;
        Reason expected;
    };
    // A declared size can be wrong both ways. Declaring 0x7FFFFFFF bytes is refused as tooLarge on
    // the claim alone; declaring 1000 for a part of over four million bytes is damaged, because
    // the inflated data runs past the claim.
    const Case cases[] = {
        {"an entry declaring more than the size limit",
         withDeclaredSize(honest, sheetPart, 0x7FFFFFFF),
         {},
         Reason::tooLarge},
        {"an entry inflating past what it declares", withDeclaredSize(honest, sheetPart, 1000), {}, Reason::damaged},
        {"more entries than the limit", writeZipArchive(crowded).value(), {}, Reason::tooLarge},
        {"more cells than the limit", manyCells.bytes(), {.maxCells = 3}, Reason::tooLarge},
        {"a far row that would pad a million rows", farRow.bytes(), {.maxCells = 1000}, Reason::tooLarge},
    };
    for (const Case& c : cases) EXPECT_EQ(failureOf(c.bytes, c.limits), c.expected) << c.what;
}

TEST(XlsxReaderTest, RefusesPartsThatNestTooDeepOrHoldTooMuchWithoutHoldingThemWhole) {
    // Every opened element is closed again, so the XML stays well formed and depth is the only
    // thing wrong with it.
    const QByteArray nest = QByteArray("<a>").repeated(100'000) + QByteArray("</a>").repeated(100'000);
    // Puts the nest just before the last occurrence of the given closing tag, so that tag must
    // occur in the part. With "</sst>" the result is the shared text, the nest and then the end of
    // the root. Styles and shared texts are filled in because both parts must exist to be altered.
    const auto withNest = [&](const QString& part, const QByteArray& open, const QByteArray& close) {
        CraftedWorkbook book;
        book.sharedStrings = "<sst xmlns=\"" + kMainNamespace + "\"><si><t>a</t></si></sst>";
        book.styles = "<styleSheet xmlns=\"" + kMainNamespace + "\"><cellXfs><xf numFmtId=\"14\"/></cellXfs></styleSheet>";
        book.sheets.append({u"s"_s, worksheetXml("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>")});
        const QByteArray original = archivePart(book.bytes(), part);
        const qsizetype end = original.lastIndexOf(close);
        return withArchivePart(book.bytes(), part, original.left(end) + open + nest + original.mid(end));
    };
    // Siblings instead of a nest: 2000 elements at one level stay shallow, so the element count
    // has to catch them.
    const QByteArray flood = QByteArray("<a/>").repeated(2000);
    CraftedWorkbook floodedStyles;
    floodedStyles.styles = "<styleSheet xmlns=\"" + kMainNamespace + "\">" + flood + "</styleSheet>";
    floodedStyles.sheets.append({u"s"_s, worksheetXml({})});
    CraftedWorkbook floodedSheet;
    floodedSheet.sheets.append({u"s"_s, worksheetXml("<row r=\"1\">" + flood + "</row>")});
    // An empty si still takes up an index in the shared texts, so it counts against their limit
    // although it holds no characters.
    CraftedWorkbook emptyTexts;
    emptyTexts.sharedStrings = "<sst xmlns=\"" + kMainNamespace + "\">" + QByteArray("<si/>").repeated(2000) + "</sst>";
    emptyTexts.sheets.append({u"s"_s, worksheetXml({})});
    CraftedWorkbook crowdedWorkbook;
    crowdedWorkbook.workbookProperties = QByteArray("<x/>").repeated(2000);
    crowdedWorkbook.sheets.append({u"s"_s, worksheetXml({})});

    struct Case {
        const char* what;
        QByteArray bytes;
        WorkbookLimits limits;
    };
    // The nests are read with the default limits, while the floods lower just the one limit they
    // are meant to exceed.
    const Case cases[] = {
        {"a nest in the workbook part", withNest(u"xl/workbook.xml"_s, {}, "</workbook>"), {}},
        {"a nest in the package relationships", withNest(u"_rels/.rels"_s, {}, "</Relationships>"), {}},
        {"a nest in the workbook relationships", withNest(u"xl/_rels/workbook.xml.rels"_s, {}, "</Relationships>"), {}},
        {"a nest in a sheet", withNest(u"xl/worksheets/sheet1.xml"_s, {}, "</sheetData>"), {}},
        {"a nest in the styles", withNest(u"xl/styles.xml"_s, {}, "</styleSheet>"), {}},
        {"a nest in the shared texts", withNest(u"xl/sharedStrings.xml"_s, {}, "</sst>"), {}},
        {"empty elements flooding the styles", floodedStyles.bytes(), {.maxElements = 1000}},
        {"empty elements flooding a row", floodedSheet.bytes(), {.maxElements = 1000}},
        {"empty shared texts", emptyTexts.bytes(), {.maxSharedTexts = 1000}},
        {"a workbook part larger than a part held whole", crowdedWorkbook.bytes(), {.maxTreeNodes = 1000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(failureOf(c.bytes, c.limits), Reason::tooLarge);
    }
    // The same files within their limits read.
    EXPECT_EQ(failureOf(floodedStyles.bytes(), {.maxElements = 3000}), std::nullopt);
    // Exactly 2000 texts pass with a limit of 2000, so the limit itself is still allowed.
    EXPECT_EQ(failureOf(emptyTexts.bytes(), {.maxSharedTexts = 2000}), std::nullopt);
    EXPECT_EQ(failureOf(crowdedWorkbook.bytes(), {.maxTreeNodes = 3000}), std::nullopt);
}

TEST(XlsxReaderTest, ReadsTheDateStylesWhereverTheStylesPartPutsTheirFormats) {
    CraftedWorkbook book;
    // The cell formats come before the numFmts they refer to, so whether format 170 is a date can
    // only be settled after both have been read. The alignment child must not count as a format of
    // its own, or s="1" would miss the second xf. In the format code "on" is quoted literal text,
    // and yyyy makes it a date.
    book.styles = "<s:styleSheet xmlns:s=\"" + kMainNamespace +
                  "\"><s:cellXfs><s:xf numFmtId=\"0\"><s:alignment/></s:xf><s:xf numFmtId=\"170\"/></s:cellXfs>"
                  "<s:cellStyleXfs><s:xf numFmtId=\"14\"/></s:cellStyleXfs>"
                  "<s:numFmts><s:numFmt numFmtId=\"170\" formatCode=\"&quot;on&quot; yyyy\"/></s:numFmts>"
                  "</s:styleSheet>";
    book.sheets.append({u"d"_s, worksheetXml("<row r=\"1\"><c r=\"A1\" s=\"0\"><v>45726</v></c>"
                                             "<c r=\"B1\" s=\"1\"><v>45726</v></c></row>")});
    // The workbook is kept in a variable because the sheet reference below points into it and must
    // not outlive it.
    const Workbook read = readXlsxWorkbook(book.bytes());
    const Sheet& sheet = read.sheets()[0];
    EXPECT_EQ(sheet.cell(0, 0), CellValue(qint64(45726)));  // the cell-style formats are not the cells' own
    EXPECT_EQ(sheet.cell(0, 1), CellValue(wallClock(2025, 3, 10)));
}

TEST(XlsxReaderTest, ReadsRowsWrittenOutOfColumnOrderAtFullWidth) {
    // Every column of a row from the last to the first, then the first two columns again.
    constexpr int columns = 16384;
    QByteArray cells;
    for (int column = columns - 1; column >= 0; --column)
        cells += "<c r=\"" + cellReference({column, 0}).toLatin1() + "\"><v>" + QByteArray::number(column) + "</v></c>";
    // A1 moves the position back to the first column, and the cell without a reference follows it
    // into B1, not the column after the highest one seen.
    cells += "<c r=\"A1\"><v>-1</v></c><c><v>-2</v></c>";
    CraftedWorkbook book;
    book.sheets.append({u"r"_s, worksheetXml("<row r=\"1\">" + cells + "</row>")});
    const Workbook read = readXlsxWorkbook(book.bytes());
    const SheetRow& row = read.sheets()[0].rows()[0];
    // 16386 cells were written but 16384 remain, so the two repeated columns replaced their
    // earlier values instead of adding entries.
    ASSERT_EQ(row.cells().size(), size_t(columns));
    EXPECT_EQ(row.at(0), CellValue(qint64(-1)));  // the later cell of a column wins
    EXPECT_EQ(row.at(1), CellValue(qint64(-2)));
    // Stored cells are in ascending column order; in a full row each index therefore equals its
    // column. ASSERT stops at the first mismatch instead of reporting thousands.
    for (int column = 2; column < columns; ++column) {
        ASSERT_EQ(row.cells()[column].first, column);
        ASSERT_EQ(row.cells()[column].second, CellValue(qint64(column)));
    }
}

TEST(XlsxReaderTest, ACancelledReadEndsAsCancelledAndIsNeverReadAgain) {
    WorkbookReadCancellation cancellation;
    // Cancelling before the read starts makes the outcome independent of timing.
    cancellation.cancel();
    const QByteArray valid = anotherProgramsWorkbook().bytes();
    EXPECT_THROW(readXlsxWorkbook(valid, {}, &cancellation), WorkbookReadCancelled);
    // A file the lenient reader would repair and read again ends cancelled as well.
    CraftedWorkbook repairable;
    repairable.targetPrefix = u"/xl/"_s;
    repairable.sheets.append({u"s"_s, worksheetXml("<row r=\"1\"><c r=\"A1\" t=\"s\"/></row>")});
    EXPECT_THROW(decodeExcelLenient(repairable.bytes(), &cancellation), WorkbookReadCancelled);
    // Without the cancellation the same bytes read, so the exception above came from cancelling
    // and not from the file.
    EXPECT_NO_THROW(decodeExcelLenient(repairable.bytes()));
}

}  // namespace
}  // namespace tarvo
