/*
 * Turns one deliberately uneven JSON report into a workbook and a PDF, then sends both through the
 * export service. The builders are checked directly on their results, without saving a file. The
 * service runs on a fake platform whose file picker gets its answer before each export, and the
 * saved bytes are read back from a temporary folder. The report mixes numbers, numeric texts and
 * missing fields, so the expected cells show how each kind is read.
 */
#include "features/admin/data/services/accounting_report_export.h"
#include "features/admin/data/services/report_export_service.h"

#include "core/printing/download_file.h"
#include "core/printing/print_fonts.h"
#include "core/spreadsheets/excel_lenient.h"
#include "core/spreadsheets/zip_archive.h"
#include "core/utils/friendly_error_message.h"
#include "features/admin/data/models/admin_daily_report.h"
#include "framework/async/wait_for_task.h"
#include "support/fake_file_selection.h"
#include "support/rendered_pdf.h"
#include "support/scoped_fake_platform.h"
#include "support/scoped_language.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

using namespace tarvo;

namespace {

const AccountingReportRange marchWeek{QDate(2025, 3, 4).startOfDay(), QDate(2025, 3, 10).startOfDay()};

// Numbers are padded to three digits, so a search for one shop cannot match part of another. For i
// = 3 the row is Shop003 with 3 shipments and 31.5 delivered.
Json merchantRow(int i) {
    return {{"merchant_name", QString(u"Shop%1"_s).arg(i, 3, 10, QChar(u'0')).toStdString()},
            {"total_shipments", i},
            {"delivered_cod", 10.5 * i}};
}

// The count includes the irregular first row, so aReport(35) holds that row and Shop001 to
// Shop034.
Json aReport(int merchants = 2) {
    Json report = Json::parse(R"({"summary":{"total_shipments":"12","delivered_shipments":9,"returned_shipments":"2.0",
        "delivered_cod":"1500.5","net_profit":-250,"gross_profit":300},"period":{},
        "courier_statements":[{"courier_name":"Omar","over_limit":"true"},{"courier_name":"Sara","over_limit":true}],
        "profit_by_area":[{"area_name":"Giza","shipments_count":"15","shipping_revenue":"99.5","gross_profit":12}],
        "daily_closing":[{"day":"2025-03-10","shipments_count":3},{"day":"yesterday"},{"shipments_count":1}]})");
    Json rows = Json::array();
    // This row gathers the awkward inputs: a number as the name, counts written as text with and
    // without a decimal part, no phone, and a city longer than an Excel cell can hold.
    rows.push_back({{"merchant_name", 42},
                    {"total_shipments", "12"},
                    {"delivered_shipments", "12.0"},
                    {"delivered_cod", "1500.5"},
                    {"city", std::string(40000, 'x')}});
    for (int i = 1; i < merchants; ++i) rows.push_back(merchantRow(i));
    report["merchant_statements"] = rows;
    return report;
}

// A file that cannot be opened gives empty bytes, so the checks on its content fail instead of the
// helper.
QByteArray savedBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString sheetNames(const Workbook& workbook) {
    QStringList names;
    for (const Sheet& sheet : workbook.sheets()) names << sheet.name();
    return names.join(u',');
}

TEST(AccountingWorkbook, EightSheetsOfLenientCellsAfterTheSummary) {
    // Before saving, Sheet1 still comes ahead of summary. The export test further down expects the
    // two swapped in the file.
    const Workbook workbook = accountingReportsWorkbook(aReport(), marchWeek);
    EXPECT_EQ(sheetNames(workbook),
              u"Sheet1,summary,merchant_statement,courier_statement,sales_commissions,shipping_activity_by_merchant,"
              u"shipping_activity_by_area,shipping_activity_by_courier,daily_closing"_s);
    const Sheet& summary = *workbook.findSheet(u"summary"_s);
    ASSERT_EQ(summary.rowCount(), 17);
    EXPECT_EQ(summary.cell(0, 1), CellValue(u"2025-03-04"_s));
    EXPECT_EQ(summary.cell(1, 1), CellValue(u"2025-03-10"_s));
    EXPECT_EQ(summary.cell(2, 0), CellValue(u"أساس التقرير"_s));
    EXPECT_EQ(summary.cell(5, 1), CellValue(qint64(12)));  // total shipments, a count from a text
    EXPECT_EQ(summary.cell(7, 1), CellValue(qint64(0)));   // "2.0" is no whole number
    EXPECT_EQ(summary.cell(8, 1), CellValue(1500.5));
    // Amounts are doubles even when the JSON holds an integer such as -250. CellValue is a
    // variant, so a qint64 of the same value would not compare equal.
    EXPECT_EQ(summary.cell(14, 1), CellValue(-250.0));
    const Sheet& merchants = *workbook.findSheet(u"merchant_statement"_s);
    EXPECT_EQ(merchants.cell(0, 0), CellValue(u"التاجر"_s));
    EXPECT_EQ(merchants.cell(1, 0), CellValue(qint64(42)));  // a text column keeps the value's kind
    EXPECT_EQ(merchants.cell(1, 1), CellValue(u"-"_s));      // no phone
    // The text "12" is read as 12, while "12.0" in the next column becomes 0: a count given as
    // text must be written as a whole number.
    EXPECT_EQ(merchants.cell(1, 3), CellValue(qint64(12)));
    EXPECT_EQ(merchants.cell(1, 4), CellValue(qint64(0)));
    EXPECT_EQ(merchants.cell(1, 6), CellValue(1500.5));
    // Row 2 is Shop001, which has only a name, a count and a delivered amount. A missing amount
    // becomes 0.0, whereas a missing text becomes a dash.
    EXPECT_EQ(merchants.cell(2, 8), CellValue(0.0));  // a missing amount
    const Sheet& couriers = *workbook.findSheet(u"courier_statement"_s);
    EXPECT_EQ(couriers.cell(1, 11), CellValue(u"لا"_s));  // the text "true" is no yes
    EXPECT_EQ(couriers.cell(2, 11), CellValue(u"نعم"_s));
    const Sheet& areas = *workbook.findSheet(u"shipping_activity_by_area"_s);
    ASSERT_EQ(areas.rowCount(), 2);
    EXPECT_EQ(areas.cell(1, 1), CellValue(qint64(15)));
    EXPECT_EQ(areas.cell(1, 2), CellValue(99.5));  // the older amount key
    EXPECT_EQ(areas.cell(1, 5), CellValue(12.0));
    const Sheet& days = *workbook.findSheet(u"daily_closing"_s);
    // A readable day is written as a date, an unreadable text is kept as it came, and a missing
    // day becomes a dash, so no closing row is lost.
    EXPECT_EQ(days.cell(1, 0), CellValue(u"2025-03-10"_s));
    EXPECT_EQ(days.cell(2, 0), CellValue(u"yesterday"_s));
    EXPECT_EQ(days.cell(3, 0), CellValue(u"-"_s));
    // The report has no list for this sheet, yet the sheet must exist; findSheet is dereferenced
    // here without a check.
    EXPECT_EQ(workbook.findSheet(u"sales_commissions"_s)->rowCount(), 1);  // its header only
}

// An empty object is a valid report: the summary keeps its 17 rows with zero amounts, and the
// other sheets shrink to their header row.
TEST(AccountingWorkbook, AnEmptyReportKeepsTheSummaryRowsAndEveryHeader) {
    const Workbook workbook = accountingReportsWorkbook(Json::object(), marchWeek);
    EXPECT_EQ(workbook.findSheet(u"summary"_s)->rowCount(), 17);
    EXPECT_EQ(workbook.findSheet(u"summary"_s)->cell(16, 1), CellValue(0.0));
    for (const char* name :
         {"merchant_statement", "courier_statement", "sales_commissions", "daily_closing",
          "shipping_activity_by_merchant", "shipping_activity_by_area", "shipping_activity_by_courier"})
        EXPECT_EQ(workbook.findSheet(QString::fromLatin1(name))->rowCount(), 1) << name;
    // Both ends of the range go into the name, and the extension is passed without its dot.
    EXPECT_EQ(accountingReportsFileName(marchWeek, u"xlsx"_s),
              u"tarvo-accounting-reports-2025-03-04-2025-03-10.xlsx"_s);
}

TEST(AccountingWorkbook, SavedItOpensOnTheSummaryInTheInterfacesDirection) {
    ScopedFakePlatform platform;
    QTemporaryDir folder;
    for (const char* language : {"ar", "en"}) {
        SCOPED_TRACE(language);
        // Lives for one pass of the loop, so each language applies to its own export only.
        ScopedLanguage shown(QString::fromLatin1(language));
        const QString path = folder.filePath(QString::fromLatin1(language) + u".xlsx"_s);
        platform.fileSelection().setSaveFile(path);
        EXPECT_EQ(waitForTask(ReportExportService().exportAccountingReportsExcel(aReport(), marchWeek, nullptr)),
                  FileSaveOutcome::saved);
        // The suggested name comes from the range, while the file lands at the path the picker
        // returns, here ar.xlsx or en.xlsx.
        EXPECT_EQ(platform.fileSelection().calls().back().request.suggestedName,
                  u"tarvo-accounting-reports-2025-03-04-2025-03-10.xlsx"_s);
        const QByteArray bytes = savedBytes(path);
        const Workbook read = decodeExcelLenient(bytes);
        EXPECT_EQ(
            sheetNames(read),
            u"summary,Sheet1,merchant_statement,courier_statement,sales_commissions,shipping_activity_by_merchant,"
            u"shipping_activity_by_area,shipping_activity_by_courier,daily_closing"_s);
        // In the saved order, index 2 is merchant_statement, and this cell is the city of 40000
        // letters. Comparing variant indexes first reports a cell of another kind; std::get would
        // throw on it.
        EXPECT_EQ(read.sheets()[2].cell(1, 2).index(), CellValue(QString()).index());
        // 32767 characters is Excel's limit for one cell.
        EXPECT_EQ(std::get<QString>(read.sheets()[2].cell(1, 2)).size(), 32767);  // a long text is cut
        ZipReader archive(bytes, {});
        const QByteArray firstSheet = archive.read(u"xl/worksheets/sheet1.xml"_s).value_or(QByteArray());
        // The flag must be present for Arabic and absent for English, so one comparison covers
        // both passes.
        EXPECT_EQ(firstSheet.contains("rightToLeft=\"1\""), QByteArrayView(language) == "ar");
    }
    // No path stands for a dismissed picker, which is an ordinary outcome and not an error.
    platform.fileSelection().setSaveFile(std::nullopt);
    EXPECT_EQ(waitForTask(ReportExportService().exportAccountingReportsExcel(aReport(), marchWeek, nullptr)),
              FileSaveOutcome::cancelled);
    // The parent folders do not exist, so the write fails. That is thrown, not returned as an
    // outcome, which keeps it apart from a cancel.
    platform.fileSelection().setSaveFile(folder.filePath(u"missing/folder/x.xlsx"_s));
    EXPECT_THROW(waitForTask(ReportExportService().exportAccountingReportsExcel(aReport(), marchWeek, nullptr)),
                 FileWriteError);
}

TEST(AccountingDocument, ALandscapeA4OfTheTitleTheSummaryAndThirtyRowsASection) {
    const RenderedPdf pdf(createAccountingReportsDocument(aReport(35), marchWeek, printFonts()).save(u"accounting"_s));
    ASSERT_TRUE(pdf.loaded());
    ASSERT_GE(pdf.pageCount(), 2);
    // A4 in points, at 72 to the inch: 297 mm gives 841.89 and 210 mm gives 595.28. The larger
    // width makes the page landscape.
    EXPECT_NEAR(pdf.pageSize(0).width(), 841.89, 1);
    EXPECT_NEAR(pdf.pageSize(0).height(), 595.28, 1);
    EXPECT_TRUE(pdf.compactText(0).contains(u"2025-03-04"_s));
    EXPECT_TRUE(pdf.compactText(0).contains(u"2025-03-10"_s));
    EXPECT_TRUE(pdf.compactText(0).contains(u"البند"_s));
    // Sections may break across pages, so rows are looked for in the text of the whole document.
    QString all;
    for (int page = 0; page < pdf.pageCount(); ++page) all += pdf.compactText(page);
    // The irregular merchant takes the first place, which makes Shop029 the 30th row and the last
    // one printed.
    EXPECT_TRUE(all.contains(u"Shop029"_s));
    EXPECT_FALSE(all.contains(u"Shop030"_s));  // the 31st row: the first 30 only
    EXPECT_TRUE(all.contains(u"Sara"_s));
    EXPECT_TRUE(all.contains(u"yesterday"_s));
}

TEST(AccountingDocument, SavedUnderTheRangesNameAndTellsHowTheSaveEnded) {
    ScopedFakePlatform platform;
    QTemporaryDir folder;
    platform.fileSelection().setSaveFile(folder.filePath(u"a.pdf"_s));
    EXPECT_EQ(waitForTask(ReportExportService().exportAccountingReportsPdf(aReport(), marchWeek, nullptr)),
              FileSaveOutcome::saved);
    EXPECT_EQ(platform.fileSelection().calls().back().request.suggestedName,
              u"tarvo-accounting-reports-2025-03-04-2025-03-10.pdf"_s);
    // Checks the file signature only; the content of the document is covered by the test above.
    EXPECT_TRUE(savedBytes(folder.filePath(u"a.pdf"_s)).startsWith("%PDF"));
    platform.fileSelection().setSaveFile(std::nullopt);
    EXPECT_EQ(waitForTask(ReportExportService().exportAccountingReportsPdf(aReport(), marchWeek, nullptr)),
              FileSaveOutcome::cancelled);
    platform.fileSelection().setSaveFile(folder.filePath(u"missing/folder/a.pdf"_s));
    EXPECT_THROW(waitForTask(ReportExportService().exportAccountingReportsPdf(aReport(), marchWeek, nullptr)),
                 FileWriteError);
}

}  // namespace
