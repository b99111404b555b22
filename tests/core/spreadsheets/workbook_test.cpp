/*
 * Pins down the in-memory workbook model and the conversion between A1 texts and zero-based
 * positions. The sheet tests use references handed out by the workbook while more sheets are
 * added, then reorder and rename them by name. The row test shows that storage is sparse: widths
 * and row counts come from the furthest cell, not from the number stored. The reference test runs
 * each accepted text both ways.
 */
#include "core/spreadsheets/cell_reference.h"
#include "core/spreadsheets/workbook.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

QStringList sheetNames(const Workbook& book) {
    QStringList names;
    for (const Sheet& sheet : book.sheets()) names.append(sheet.name());
    return names;
}

TEST(WorkbookTest, StartsWithSheet1AndKeepsSheetsInTheOrderAskedFor) {
    Workbook book;
    Sheet& shipments = book.sheet(u"shipments"_s);
    shipments.appendRow({u"a"_s});
    Sheet& summary = book.sheet(u"summary"_s);
    // Comparing addresses shows that adding "summary" did not move the earlier sheet, which
    // callers holding a reference depend on.
    EXPECT_EQ(&book.sheet(u"shipments"_s), &shipments);  // asked again, the same sheet
    EXPECT_EQ(sheetNames(book), (QStringList{u"Sheet1"_s, u"shipments"_s, u"summary"_s}));
    EXPECT_EQ(shipments.rowCount(), 1);  // still the same sheet after another was added
    EXPECT_TRUE(summary.rows().isEmpty());

    // The chosen sheet moves to the front and the others keep their relative order. An unknown
    // name is reported with false, as is a rename to a name already taken.
    EXPECT_TRUE(book.setDefaultSheet(u"summary"_s));
    EXPECT_EQ(sheetNames(book), (QStringList{u"summary"_s, u"Sheet1"_s, u"shipments"_s}));
    EXPECT_FALSE(book.setDefaultSheet(u"missing"_s));
    EXPECT_FALSE(book.renameSheet(u"Sheet1"_s, u"summary"_s));
    EXPECT_TRUE(book.renameSheet(u"Sheet1"_s, u"شحنات ترفو"_s));
    EXPECT_EQ(sheetNames(book), (QStringList{u"summary"_s, u"شحنات ترفو"_s, u"shipments"_s}));
}

TEST(WorkbookTest, RowsHoldOnlyTheCellsThatExist) {
    Sheet sheet(u"s"_s);
    sheet.setCell(2, 5, u"far"_s);
    sheet.setCell(2, 1, qint64(1));
    sheet.setCell(2, 3, 2.5);
    sheet.setCell(2, 3, CellValue{});  // an empty value removes the cell
    // Row 2 is the highest one set, so rows 0 and 1 exist but are empty. In row 2 the furthest
    // column is 5, giving a cellCount of 6, while only columns 1 and 5 are stored.
    ASSERT_EQ(sheet.rowCount(), 3);
    EXPECT_TRUE(sheet.rows()[0].isEmpty());
    const SheetRow& row = sheet.rows()[2];
    EXPECT_EQ(row.cellCount(), 6);
    EXPECT_EQ(row.cells().size(), 2);
    EXPECT_EQ(row.at(1), CellValue(qint64(1)));
    EXPECT_EQ(row.at(3), CellValue());
    EXPECT_EQ(row.at(5), CellValue(u"far"_s));
    EXPECT_EQ(row.at(-1), CellValue());
    EXPECT_EQ(sheet.cell(9, 0), CellValue());
}

TEST(CellReferenceTest, ReadsAndWritesA1PlacesWithinTheSheetsBounds) {
    // Expected pairs are column first, then row, both counted from zero. For AI1 the letters give
    // 1 * 26 + 9 = 35, so the column is 34. XFD1048576 is the last place accepted; one column or
    // one row further yields nothing.
    const std::pair<const char*, std::optional<std::pair<int, int>>> cases[] = {
        {"A1", std::pair{0, 0}},   {"C7", std::pair{2, 6}},
        {"AI1", std::pair{34, 0}}, {"XFD1048576", std::pair{16383, 1048575}},
        {"b2", std::pair{1, 1}},   {"XFE1", std::nullopt},
        {"A0", std::nullopt},      {"A1048577", std::nullopt},
        {"1A", std::nullopt},      {"A", std::nullopt},
        {"A1:B2", std::nullopt},   {"$A$1", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        const std::optional<CellPosition> at = parseCellReference(QString::fromUtf8(text));
        ASSERT_EQ(at.has_value(), expected.has_value()) << text;
        if (!at) continue;
        EXPECT_EQ(std::pair(at->column, at->row), *expected) << text;
        // Writing gives capitals whatever the input was, so b2 comes back as B2.
        EXPECT_EQ(cellReference(*at), QString::fromUtf8(text).toUpper()) << text;
    }
}

}  // namespace
}  // namespace tarvo
