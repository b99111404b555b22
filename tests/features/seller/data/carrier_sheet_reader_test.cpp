/*
 * Pins down how a courier's statement, as delimited text or an xlsx workbook, becomes rows ready
 * to send. The path runs from bytes and a file name to CarrierSheet objects holding a header, text
 * cells and original row numbers; detect then maps header names to column indexes, and rows
 * combines sheet, columns and status choices into SellerStatementRow values. Status and amount
 * parsing are also tested alone, on literal tables. The tests share no state: the helpers build
 * small sheets, workbooks and altered archives in memory, and the last test alone goes through the
 * disk, with a cancellation token that must be cancelled last.
 */
#include "features/seller/data/services/carrier_sheet_reader.h"

#include "core/spreadsheets/workbook_read_cancellation.h"
#include "features/seller/data/services/carrier_sheet_file_read.h"
#include "framework/async/wait_for_task.h"

#include "core/spreadsheets/workbook.h"
#include "core/spreadsheets/workbook_limits.h"
#include "core/spreadsheets/xlsx_writer.h"
#include "core/spreadsheets/zip_archive.h"
#include "support/json_assertions.h"
#include "support/qt_printers.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

using namespace tarvo;

namespace {

// The .csv name sends the bytes down the text path; the same kind of text under an .xlsx name
// throws, as the workbook test shows.
QList<CarrierSheet> readCsv(const QByteArray& text) { return CarrierSheetReader::read(text, u"sheet.csv"_s); }

// Builds a sheet without parsing, so the status and row tests don't depend on header detection.
// Numbering starts at 2, as if the header were row 1: the first data row reports 2, the fifth 6.
CarrierSheet sheetOf(const QStringList& header, const QList<QStringList>& rows) {
    QList<int> numbers;
    for (int at = 0; at < rows.size(); ++at) numbers << at + 2;
    return CarrierSheet(u"CSV"_s, header, rows, numbers);
}

// A workbook file of these sheets, each a grid of cells, as libxlsxwriter writes it.
QByteArray workbookOf(const QList<std::pair<QString, QList<QList<CellValue>>>>& sheets) {
    // Sheets keep the order of the argument, so a test can put a short sheet first and see the
    // reader move it.
    std::deque<Sheet> written;
    for (const auto& [name, rows] : sheets) {
        Sheet sheet(name);
        for (const QList<CellValue>& row : rows) sheet.appendRow(row);
        written.push_back(std::move(sheet));
    }
    return writeXlsxWorkbook(Workbook::ofSheets(std::move(written)));
}

// The archive with one part's text in place of what it held.
QByteArray withPart(const QByteArray& xlsx, const QString& name, const QByteArray& text) {
    // A name that matches no entry changes nothing, and the caller would then be reading the
    // untouched workbook, so the part name must be exact.
    ZipReader reader(xlsx, WorkbookLimits{});
    QList<ZipEntry> entries = reader.readAll();
    for (ZipEntry& entry : entries)
        if (entry.name == name) entry.data = text;
    return writeZipArchive(entries).value();
}

}  // namespace

// The delimiter is the one that cuts the header into more pieces, with commas winning a tie:
// "Order;Ref,Status" gives two pieces either way and is cut at the comma, while
// "Order;Status;Phone" gives three by semicolon against one by comma. Cells are trimmed, yet a
// delimiter or line break inside quotes stays part of the cell.
TEST(CarrierSheetReader, TextFilesSplitByTheirDelimiterAndQuotes) {
    const struct {
        const char* name;
        QByteArray text;
        QStringList header;
        QList<QStringList> rows;
    } cases[] = {
        {"two pieces either way read with commas", "Order;Ref,Status\n1;2,done\n", {u"Order;Ref"_s, u"Status"_s},
         {{u"1;2"_s, u"done"_s}}},
        {"three semicolon headers", "Order;Status;Phone\r\n7;done;0100", {u"Order"_s, u"Status"_s, u"Phone"_s},
         {{u"7"_s, u"done"_s, u"0100"_s}}},
        {"a quoted delimiter and line break", "Order,Status\n\"A,1\nB\", done \n",
         {u"Order"_s, u"Status"_s}, {{u"A,1\nB"_s, u"done"_s}}},
        {"doubled quotes and text around a quoted part", "Order,Status\n\"say \"\"hi\"\"\",\"ab\"cd\n",
         {u"Order"_s, u"Status"_s}, {{u"say \"hi\""_s, u"abcd"_s}}},
        {"a byte-order mark", "\xEF\xBB\xBFOrder,Status\n1,done", {u"Order"_s, u"Status"_s}, {{u"1"_s, u"done"_s}}},
        {"a single-byte code page reads as Latin-1", "Order,\xC7\xE1\xCD\xC7\xE1\xC9\n1,\xCA\xE3",
         {u"Order"_s, QString::fromLatin1("\xC7\xE1\xCD\xC7\xE1\xC9")}, {{u"1"_s, QString::fromLatin1("\xCA\xE3")}}},
        {"a trailing delimiter keeps its empty field, a short row is padded", "Order,Status,Phone\n1,done,\n2\n",
         {u"Order"_s, u"Status"_s, u"Phone"_s}, {{u"1"_s, u"done"_s, u""_s}, {u"2"_s, u""_s, u""_s}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<CarrierSheet> sheets = readCsv(c.text);
        // ASSERT rather than EXPECT, because it leaves the test on a mismatch, before sheets[0]
        // could index an empty list.
        ASSERT_EQ(sheets.size(), 1);
        // Text has no sheet name of its own, so the sheet is called CSV whatever the file is
        // called.
        EXPECT_EQ(sheets[0].name(), u"CSV"_s);
        EXPECT_EQ(sheets[0].header(), c.header);
        EXPECT_EQ(sheets[0].rows(), c.rows);
    }
    EXPECT_EQ(CarrierSheetReader::read("Order,Status\n1,done", u"NOTES.TXT"_s).size(), 1) << "a .txt name is text too";
}

TEST(CarrierSheetReader, TheHeaderIsTheRowNamingMostRolesAndRowsKeepTheirNumbers) {
    QByteArray titled = "Speedy Couriers,,\nStatement for December,,\nTotal 3 orders,,\nAWB,Status,COD\n";
    titled += "A-1,Delivered,150\n,,\n  ,  ,\nA-2,Returned,\nA-3,Delivered,90,extra\n";
    const QList<CarrierSheet> sheets = readCsv(titled);
    ASSERT_EQ(sheets.size(), 1);
    EXPECT_EQ(sheets[0].header(), (QStringList{u"AWB"_s, u"Status"_s, u"COD"_s}));
    EXPECT_EQ(sheets[0].rowNumbers(), (QList<int>{5, 8, 9})) << "blank rows are skipped, numbers stay true";
    EXPECT_EQ(sheets[0].rows().last(), (QStringList{u"A-3"_s, u"Delivered"_s, u"90"_s})) << "extra cells are dropped";

    QByteArray late;
    for (int i = 0; i < 16; ++i) late += "Carrier note " + QByteArray::number(i) + "\n";
    late += "first,second\nAWB,Status\nA-1,Delivered\n";
    const QList<CarrierSheet> fallback = readCsv(late);
    ASSERT_EQ(fallback.size(), 1);
    EXPECT_EQ(fallback[0].header(), (QStringList{u"first"_s, u"second"_s}))
        << "past the first 15 rows the header is the first row with two filled cells";

    QByteArray titledLate = "Order report,\n";
    for (int i = 0; i < 16; ++i) titledLate += "Carrier note " + QByteArray::number(i) + "\n";
    titledLate += "AWB,Status\nA-1,Delivered\n";
    const QList<CarrierSheet> title = readCsv(titledLate);
    ASSERT_EQ(title.size(), 1);
    EXPECT_EQ(title[0].header(), (QStringList{u"Order report"_s, u""_s}))
        << "past the first 15 rows, a title there naming a role is taken for the header";
    // Everything below the title counts as data: 16 notes, the "AWB,Status" line and the one order
    // make 18.
    EXPECT_EQ(title[0].rows().size(), 18);

    // No bytes, a header with no data, rows of a single cell, and blank lines: each gives an empty
    // list, not an exception, so callers must handle a read that succeeds with no sheets.
    for (const QByteArray& nothing : {QByteArray(), QByteArray("AWB,Status\n"), QByteArray("one\ntwo\n"), QByteArray("\n\n")})
        EXPECT_TRUE(readCsv(nothing).isEmpty()) << nothing.toStdString();
}

TEST(CarrierSheetReader, HeadersAreNormalisedAndColumnsDetectedByTheirNames) {
    // Case, outer blanks, underscores and the closing dot all stop mattering, so differently typed
    // headers can match one name.
    EXPECT_EQ(CarrierSheetReader::normalizeHeader(u"  Tracking_No.  "_s), u"tracking no"_s);
    // Arabic spelling variants are folded: the final ta marbuta becomes ha. The next case also
    // drops vowel marks, turns alef with hamza into plain alef and the Arabic digit into 2.
    EXPECT_EQ(CarrierSheetReader::normalizeHeader(u"حالة الشحنة"_s), u"حاله الشحنه"_s);
    EXPECT_EQ(CarrierSheetReader::normalizeHeader(u"رقمُ الأوردرِ #٢"_s), u"رقم الاوردر 2"_s);
    // A run of punctuation and blanks between words collapses to one space, and none is left at
    // the ends.
    EXPECT_EQ(CarrierSheetReader::normalizeHeader(u"(COD)/**Amount** \t "_s), u"cod amount"_s);

    using Columns = CarrierSheetColumns;
    // Indexes count from 0, and a role left out of the braces is expected to have no column.
    // Several cases put a misleading header first, such as "Sender Phone" before "Receiver phone",
    // so simply taking the first partial match would fail.
    const struct {
        const char* name;
        QStringList header;
        Columns expected;
    } cases[] = {
        {"Net COD is the net, COD Amount the collected", {u"Net COD"_s, u"COD Amount"_s, u"Fees"_s},
         {.collected = 1, .fees = 2, .net = 0}},
        {"Sender Phone is never the phone", {u"Sender Phone"_s, u"Receiver phone"_s}, {.phone = 1}},
        {"Barcode and CN are waybills, Cnote is not", {u"Cnote"_s, u"Barcode"_s}, {.carrierAwb = 1}},
        {"a header CN", {u"CN"_s, u"Order ID"_s}, {.reference = 1, .carrierAwb = 0}},
        {"of two Status columns the left one", {u"Status"_s, u"Status"_s}, {.status = 0}},
        {"an exact name beats a partial one", {u"Delivery Status Code"_s, u"State"_s}, {.status = 1}},
        {"Arabic headers", {u"رقم البوليصة"_s, u"حالة الشحنة"_s, u"موبايل العميل"_s, u"المبلغ المحصل"_s,
                            u"مصاريف الشحن"_s, u"الصافي"_s, u"رقم الأوردر"_s},
         {.reference = 6, .carrierAwb = 0, .phone = 2, .status = 1, .collected = 3, .fees = 4, .net = 5}},
        {"a fee header holding cod is the collected", {u"COD fee"_s, u"Shipping Fee"_s}, {.collected = std::nullopt, .fees = 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Columns found = CarrierSheetReader::detect(c.header);
        EXPECT_EQ(found.reference, c.expected.reference);
        EXPECT_EQ(found.carrierAwb, c.expected.carrierAwb);
        // None of these headers may fill ownAwb, so it is compared with a constant instead of a
        // field of the case.
        EXPECT_EQ(found.ownAwb, std::nullopt);
        EXPECT_EQ(found.phone, c.expected.phone);
        EXPECT_EQ(found.status, c.expected.status);
        EXPECT_EQ(found.collected, c.expected.collected);
        EXPECT_EQ(found.fees, c.expected.fees);
        EXPECT_EQ(found.net, c.expected.net);
    }
}

TEST(CarrierSheetReader, StatusesClassifyReturnsFirstThenPendingThenDelivered) {
    // The order of the checks matters because phrases contain each other: "Undelivered" holds
    // "delivered", and the Arabic for "was not delivered" holds the letters of "was delivered". A
    // return that says it was delivered to the merchant must still count as returned, so return
    // words are tried before delivery words.
    const struct {
        const char* text;
        CarrierOutcome outcome;
    } cases[] = {
        {"Delivered", CarrierOutcome::delivered},         {"Undelivered", CarrierOutcome::other},
        {"Out for delivery", CarrierOutcome::other},      {"Not delivered", CarrierOutcome::other},
        {"Returned to shipper", CarrierOutcome::returned}, {"Cancelled delivery", CarrierOutcome::returned},
        {"تم التسليم", CarrierOutcome::delivered},         {"لم يتم التسليم", CarrierOutcome::other},
        {"ملغى", CarrierOutcome::returned},                {"مرتجع - تم التسليم للتاجر", CarrierOutcome::returned},
        {"", CarrierOutcome::other},                      {"Lost", CarrierOutcome::other},
        {"COMPLETED", CarrierOutcome::delivered},         {"مش موجود", CarrierOutcome::other},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CarrierSheetReader::classify(QString::fromUtf8(c.text)), c.outcome) << c.text;

    // Six rows with a blank status in the third, so the counts add up to 5. Shipped and Delivered
    // tie at 2, and Shipped is expected first, as it is in the sheet.
    const CarrierSheet sheet = sheetOf({u"AWB"_s, u"Status"_s}, {{u"1"_s, u"Shipped"_s}, {u"2"_s, u"Delivered"_s},
                                                                 {u"3"_s, u""_s}, {u"4"_s, u"Delivered"_s},
                                                                 {u"5"_s, u"Shipped"_s}, {u"6"_s, u"Lost"_s}});
    using Counts = QList<std::pair<QString, int>>;
    EXPECT_EQ(CarrierSheetReader::statuses(sheet, 1),
              (Counts{{u"Shipped"_s, 2}, {u"Delivered"_s, 2}, {u"Lost"_s, 1}}));
    EXPECT_TRUE(CarrierSheetReader::statuses(sheet, std::nullopt).isEmpty());
    // A sample is the first three filled cells with repeats kept: the blank third row is passed
    // over and the fourth supplies the second "Delivered".
    EXPECT_EQ(sheet.sample(1), (QStringList{u"Shipped"_s, u"Delivered"_s, u"Delivered"_s}));
    // A column beyond the sheet's width gives an empty sample instead of an index failure.
    EXPECT_EQ(sheet.sample(5), QStringList());
}

TEST(CarrierSheetReader, AmountsReadInTheLocalStyles) {
    // A lone comma before three digits groups thousands ("1,500" is 1500), but before one digit it
    // is a decimal mark ("12,5" is 12.5). With both marks present the last is the decimal, so
    // "1.234,56" is 1234.56. Brackets don't negate, a space ends the number ("1 250" is 1), and a
    // minus counts when it touches the digits. The long run of nines is too large for a double and
    // yields no amount.
    const struct {
        const char* text;
        std::optional<double> amount;
    } cases[] = {
        {"1,250.50 EGP", 1250.5}, {"1,500", 1500},   {"12,5", 12.5},  {"1.234.567", 1234567}, {"1.234,56", 1234.56},
        {"-20", -20},            {"(150)", 150},     {"1 250", 1},    {"٢٥٠٫٥", 250.5},      {"١٬٢٥٠", 1250},
        {"EGP 90.", 90},         {"", std::nullopt}, {"n/a", std::nullopt},                   {"- 5", 5},
        {"1,250,000.75", 1250000.75}, {"999999999999999999999999999999999999999999999999999999999999999999999999999"
                                       "99999999999999999999999999999999999999999999999999999999999999999999999999999"
                                       "99999999999999999999999999999999999999999999999999999999999999999999999999999"
                                       "99999999999999999999999999999999999999999999999999999999999999999999999999999"
                                       "9999999", std::nullopt},
    };
    // Equality is exact, with no tolerance, so parsing has to produce the same double as the
    // literal.
    for (const auto& c : cases) EXPECT_EQ(CarrierSheetReader::money(QString::fromUtf8(c.text)), c.amount) << c.text;
}

TEST(CarrierSheetReader, RowsCarryTheirKeysOutcomeAndAmounts) {
    // The first row has no COD, so collected is worked out as net plus fee, 180 + 20 = 200. The
    // third has neither key nor phone and vanishes, which is why the numbers sent go 2, 3, 5. The
    // fourth repeats A1 as reference and waybill, yet its key list holds it once, and its fee "x"
    // is left out as unreadable.
    const CarrierSheet sheet = sheetOf(
        {u"Ref"_s, u"AWB"_s, u"Phone"_s, u"Status"_s, u"COD"_s, u"Fees"_s, u"Net"_s},
        {{u"R1"_s, u"A1"_s, u""_s, u"Delivered"_s, u""_s, u"20"_s, u"180"_s},
         {u""_s, u""_s, u"0100"_s, u"Returned"_s, u"300"_s, u"-5"_s, u""_s},
         {u""_s, u""_s, u""_s, u"Delivered"_s, u"50"_s, u""_s, u""_s},
         {u"A1"_s, u"A1"_s, u""_s, u"Shipped"_s, u"-10"_s, u"x"_s, u""_s},
         {u"R5"_s, u""_s, u""_s, QString(250, u'x'), u"40"_s, u""_s, u""_s}});
    // Set by hand so that a change in header detection can't disturb this test.
    const CarrierSheetColumns columns{.reference = 0, .carrierAwb = 1, .phone = 2, .status = 3, .collected = 4,
                                      .fees = 5, .net = 6};
    // Keyed by the status text as it stands in the sheet. "Shipped" is not a delivery by itself;
    // this entry makes it one.
    const QHash<QString, CarrierOutcome> choices{{u"Shipped"_s, CarrierOutcome::delivered}};
    const QList<SellerStatementRow> rows = CarrierSheetReader::rows(sheet, columns, CarrierOutcome::other, choices);
    QList<Json> sent;
    for (const SellerStatementRow& row : rows) sent << row.toJson();
    ASSERT_EQ(sent.size(), 4) << "a row with neither key nor phone is dropped";
    EXPECT_THAT(sent[0], JsonIs(R"({"row":2,"outcome":"delivered","keys":["R1","A1"],"status_text":"Delivered",
                                    "collected":200.0,"fee":20.0,"carrier_awb":"A1"})"));
    EXPECT_THAT(sent[1], JsonIs(R"({"row":3,"outcome":"returned","phone":"0100","status_text":"Returned"})"))
        << "a returned row carries no collected amount, a negative fee is dropped";
    EXPECT_THAT(sent[2], JsonIs(R"({"row":5,"outcome":"delivered","keys":["A1"],"status_text":"Shipped","carrier_awb":"A1"})"))
        << "the user's choice wins, a negative collected is dropped";
    // The 250-character status is cut to 190, while the row itself is kept.
    EXPECT_EQ(rows[3].statusText->size(), 190);
    EXPECT_EQ(rows[3].outcome, u"other"_s);

    // With phone unmapped, the second row loses its one identifier and drops out along with the
    // third, leaving three. R5 has 40 in the collected column, but the returned outcome still
    // suppresses it.
    const QList<SellerStatementRow> sheetWide =
        CarrierSheetReader::rows(sheet, {.reference = 0, .collected = 4}, CarrierOutcome::returned, {});
    ASSERT_EQ(sheetWide.size(), 3);
    for (const SellerStatementRow& row : sheetWide) {
        EXPECT_EQ(row.outcome, u"returned"_s) << "without a status column the sheet-wide outcome";
        EXPECT_EQ(row.statusText, std::nullopt);
        EXPECT_EQ(row.collected, std::nullopt);
    }
}

TEST(CarrierSheetReader, WorkbooksGiveTheirSheetsMostRowsFirstWithWholeNumbersAsWritten) {
    // Summary comes first in the file but has one data row against three in Orders, so the result
    // must swap them. The title above the Orders header makes its data start at row 3.
    const QByteArray bytes = workbookOf({
        {u"Summary"_s, {{u"AWB"_s, u"Status"_s}, {u"A-1"_s, u"Delivered"_s}}},
        {u"Orders"_s,
         {{u"Carrier statement"_s},
          {u"AWB"_s, u"Status"_s, u"COD"_s, u"Phone"_s},
          {u"A-1"_s, u"Delivered"_s, 1500.0, qint64(1001234567)},
          {u"A-2"_s, true, 12.75, CellValue()},
          {u"A-3"_s, u"Returned"_s, 1234.5, u"  0111 "_s}}},
        {u"Empty"_s, {{u"nothing here"_s}}},
    });
    const QList<CarrierSheet> sheets = CarrierSheetReader::read(bytes, u"statement.xlsx"_s);
    ASSERT_EQ(sheets.size(), 2) << "a sheet without a header and a row is dropped";
    EXPECT_EQ(sheets[0].name(), u"Orders"_s);
    EXPECT_EQ(sheets[1].name(), u"Summary"_s);
    EXPECT_EQ(sheets[0].rowNumbers(), (QList<int>{3, 4, 5}));
    // Whole numbers must come out without a decimal part or exponent, because a phone or waybill
    // stored as a number is later used as text.
    EXPECT_EQ(sheets[0].rows()[0], (QStringList{u"A-1"_s, u"Delivered"_s, u"1500"_s, u"1001234567"_s}));
    EXPECT_EQ(sheets[0].rows()[1][2], u"12.75"_s);
    EXPECT_EQ(sheets[0].rows()[1][1], u"TRUE"_s);
    EXPECT_EQ(sheets[0].rows()[2][2], u"1234.5"_s);
    // A phone stored as text is trimmed but keeps its leading zero.
    EXPECT_EQ(sheets[0].rows()[2][3], u"0111"_s);

    // A formula cell reads as the value the file stored for it.
    const QByteArray formula = withPart(
        workbookOf({{u"Orders"_s, {{u"AWB"_s, u"COD"_s}}}}), u"xl/worksheets/sheet1.xml"_s,
        R"(<?xml version="1.0" encoding="UTF-8"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)"
        R"(<row r="1"><c r="A1" t="inlineStr"><is><t>AWB</t></is></c><c r="B1" t="inlineStr"><is><t>COD</t></is></c></row>)"
        R"(<row r="2"><c r="A2" t="inlineStr"><is><t>A-9</t></is></c><c r="B2"><f>100*3</f><v>300</v></c></row>)"
        R"(<row r="3"><c r="A3" t="inlineStr"><is><t>A-10</t></is></c><c r="B3" t="str"><f>"E"&amp;"GP"</f><v>EGP</v></c></row>)"
        R"(</sheetData></worksheet>)");
    const QList<CarrierSheet> computed = CarrierSheetReader::read(formula, u"f.xlsx"_s);
    ASSERT_EQ(computed.size(), 1);
    EXPECT_EQ(computed[0].rows()[0], (QStringList{u"A-9"_s, u"300"_s}));
    EXPECT_EQ(computed[0].rows()[1], (QStringList{u"A-10"_s, u"EGP"_s}));

    // A hand-broken workbook (an empty cell typed as a shared string) reads once repaired.
    const QByteArray broken = withPart(
        workbookOf({{u"Orders"_s, {{u"AWB"_s, u"COD"_s}}}}), u"xl/worksheets/sheet1.xml"_s,
        R"(<?xml version="1.0" encoding="UTF-8"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)"
        R"(<row r="1"><c r="A1" t="inlineStr"><is><t>AWB</t></is></c><c r="B1" t="inlineStr"><is><t>COD</t></is></c></row>)"
        R"(<row r="2"><c r="A2" t="inlineStr"><is><t>A-7</t></is></c><c r="B2" t="s"/></row>)"
        R"(</sheetData></worksheet>)");
    // The upper-case extension also shows that the workbook path is chosen regardless of case.
    const QList<CarrierSheet> repaired = CarrierSheetReader::read(broken, u"broken.XLSX"_s);
    ASSERT_EQ(repaired.size(), 1);
    EXPECT_EQ(repaired[0].rows()[0], (QStringList{u"A-7"_s, u""_s}));

    // A file that is no workbook, or one cut short, cannot be read.
    EXPECT_ANY_THROW(CarrierSheetReader::read("AWB,Status\nA-1,done", u"really-a-csv.xlsx"_s));
    // A zip archive keeps its directory at the end, so the first half of the bytes has lost it.
    EXPECT_ANY_THROW(CarrierSheetReader::read(bytes.left(bytes.size() / 2), u"cut.xlsx"_s));
}

TEST(CarrierSheetReader, AFileIsReadOffTheWindowAndRefusedUnreadAboveItsLimit) {
    QTemporaryDir folder;
    const QString small = folder.filePath(u"dec.CSV"_s);
    QFile out(small);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("AWB,Status\nA-1,Delivered\n");
    // Closing flushes the written bytes to disk before the reader opens the same path.
    out.close();
    // One token serves every read below, so it has to stay uncancelled until the end of the test.
    const auto cancellation = std::make_shared<WorkbookReadCancellation>();
    // waitForTask blocks until the read ends and passes on its exception, which the throwing cases
    // below rely on.
    const QList<CarrierSheet> sheets = waitForTask(readCarrierSheetFile(small, cancellation));
    ASSERT_EQ(sheets.size(), 1);
    EXPECT_EQ(sheets[0].rows()[0], (QStringList{u"A-1"_s, u"Delivered"_s}));

    // A sparse file: large on disk without the test writing its bytes.
    const QString large = folder.filePath(u"huge.csv"_s);
    QFile grown(large);
    ASSERT_TRUE(grown.open(QIODevice::WriteOnly));
    // One byte over the limit is the smallest size that must be refused.
    ASSERT_TRUE(grown.resize(carrierSheetFileLimit + 1));
    grown.close();
    EXPECT_ANY_THROW(waitForTask(readCarrierSheetFile(large, cancellation)));
    // A missing file is an error too, so it can't be mistaken for a statement without sheets.
    EXPECT_ANY_THROW(waitForTask(readCarrierSheetFile(folder.filePath(u"missing.csv"_s), cancellation)));

    // The small file was read without trouble above, so the exception that follows can be put down
    // to the cancelled token.
    cancellation->cancel();
    EXPECT_ANY_THROW(waitForTask(readCarrierSheetFile(small, cancellation))) << "a cancelled read ends";
}
