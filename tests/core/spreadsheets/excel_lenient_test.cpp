/*
 * Checks the tolerant way of opening spreadsheets on small archives built in memory. One test
 * looks at the byte rewrite alone: it returns a new archive when it found something to repair and
 * nothing otherwise. The other tests go through the decoder, which reads, repairs after a failure
 * and reads again, so both the recovered cells and the error left when no repair applies are
 * compared. The workbooks come from a shared builder and are then altered in the one respect a
 * case is about.
 */
#include "core/spreadsheets/excel_lenient.h"
#include "core/spreadsheets/workbook_read_error.h"

#include "core/spreadsheets/crafted_workbook.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

using Reason = WorkbookReadError::Reason;

const QString kRelations = u"xl/_rels/workbook.xml.rels"_s;
const QString kSheet = u"xl/worksheets/sheet1.xml"_s;

// The shared texts hold a single entry, so index 0 is the only one a t="s" cell can use: 0 reads
// as "kept", while the 4 used further down points past the end.
CraftedWorkbook oneSheet(const QByteArray& sheetData) {
    CraftedWorkbook book;
    book.sharedStrings =
        "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><si><t>kept</t></si></sst>";
    book.sheets.append({u"s"_s, worksheetXml(sheetData)});
    return book;
}

TEST(RepairedWorkbookBytesTest, MakesAbsoluteTargetsRelativeAndEmptyTypedCellsPlain) {
    CraftedWorkbook absolute = oneSheet("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>");
    absolute.targetPrefix = u"/xl/"_s;
    const std::optional<QByteArray> relative = repairedWorkbookBytes(absolute.bytes());
    ASSERT_TRUE(relative);
    const QByteArray relations = archivePart(*relative, kRelations);
    EXPECT_FALSE(relations.contains("Target=\"/xl/"));
    EXPECT_TRUE(relations.contains("Target=\"worksheets/sheet1.xml\""));

    struct Case {
        QByteArray cells;
        QByteArray repaired;  // empty: no repair
    };
    // A typed cell counts as empty when it is self-closing, has no content or holds only white
    // space. The repair drops the t attribute, keeps others such as s="2", and writes the cell
    // self-closed.
    const Case cases[] = {
        {"<c r=\"A1\" t=\"s\"/>", "<c r=\"A1\"/>"},
        {"<c r=\"A1\" s=\"2\" t=\"inlineStr\" />", "<c r=\"A1\" s=\"2\"/>"},
        {"<c r=\"A1\" t=\"str\">\n  </c>", "<c r=\"A1\"/>"},
        {"<c r=\"A1\" t=\"e\"></c><c r=\"B1\" t=\"b\"/>", "<c r=\"A1\"/><c r=\"B1\"/>"},
        {"<c r=\"A1\" t=\"s\"><v>0</v></c>", {}},  // a cell with a value stays
        {"<c r=\"A1\" t=\"n\"/>", {}},             // numbers are no typed text
        {"<c r=\"A1\"/>", {}},
    };
    for (const Case& c : cases) {
        const std::optional<QByteArray> repaired =
            repairedWorkbookBytes(oneSheet("<row r=\"1\">" + c.cells + "</row>").bytes());
        if (c.repaired.isEmpty()) {
            EXPECT_EQ(repaired, std::nullopt) << c.cells.constData();
            continue;
        }
        ASSERT_TRUE(repaired) << c.cells.constData();
        EXPECT_TRUE(archivePart(*repaired, kSheet).contains("<row r=\"1\">" + c.repaired + "</row>"))
            << archivePart(*repaired, kSheet).constData();
        // Everything else travels unchanged.
        EXPECT_EQ(archiveNames(*repaired), archiveNames(oneSheet({}).bytes()));
    }
    EXPECT_EQ(repairedWorkbookBytes("not an archive"), std::nullopt);
}

TEST(DecodeExcelLenientTest, ReadsOtherProgramsFilesAfterRepairingThem) {
    CraftedWorkbook absolute = oneSheet("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"/></row>");
    absolute.targetPrefix = u"/xl/"_s;
    Workbook book = decodeExcelLenient(absolute.bytes());
    EXPECT_EQ(book.sheets()[0].cell(0, 0), CellValue(u"kept"_s));
    EXPECT_EQ(book.sheets()[0].cell(0, 1), CellValue());

    // A stray byte that is not UTF-8 fails the first read; the repair rewrites the sheet as UTF-8.
    const QByteArray stray = worksheetXml(
        "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>caf\xE9</t></is></c>"
        "<c r=\"B1\" t=\"s\"/></row>");
    // B1 is what makes this file repairable: its empty typed cell triggers the rewrite, which also
    // turns the byte E9 into U+FFFD. With the stray byte alone there is nothing to repair and the
    // read fails, as the strayOnly case of the next test shows.
    CraftedWorkbook latin = oneSheet({});
    latin.sheets[0].xml = stray;
    book = decodeExcelLenient(latin.bytes());
    EXPECT_EQ(book.sheets()[0].cell(0, 0), CellValue(u"caf\uFFFD"_s));
}

TEST(DecodeExcelLenientTest, ThrowsTheFirstReadsErrorWhenNoRepairApplies) {
    struct Case {
        const char* what;
        QByteArray bytes;
        Reason expected;
    };
    CraftedWorkbook missing = oneSheet("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>4</v></c></row>");
    CraftedWorkbook strayOnly = oneSheet({});
    strayOnly.sheets[0].xml = worksheetXml("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>\xE9</t></is></c></row>");
    const Case cases[] = {
        {"bytes that are no archive", "PK but not really", Reason::notAWorkbook},
        {"a shared text that is missing", missing.bytes(), Reason::damaged},
        {"a stray byte and nothing to repair", strayOnly.bytes(), Reason::damaged},
    };
    for (const Case& c : cases) {
        // Another exception type is not caught here and fails the test through GoogleTest.
        try {
            decodeExcelLenient(c.bytes);
            ADD_FAILURE() << c.what << " was read";
        } catch (const WorkbookReadError& error) {
            EXPECT_EQ(error.reason(), c.expected) << c.what;
        }
    }
}

}  // namespace
}  // namespace tarvo
