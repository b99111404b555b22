/*
 * Feeds fixed inventory and HR report JSON to the export code and checks the workbooks and PDFs
 * that come out. Part of the tests call the builders directly and compare cells or page text; the
 * others go through ReportExportService with a fake file dialog and read the saved bytes back. The
 * dialog's answer has to be set before an export, and its latest recorded call is looked at
 * afterwards. Sheet order differs between the two routes: a built workbook starts with Sheet1, a
 * saved one with the summary, so tests on saved files index the sheets accordingly.
 */
#include "features/admin/data/services/hr_report_export.h"
#include "features/admin/data/services/inventory_report_export.h"
#include "features/admin/data/services/report_export_service.h"

#include "core/printing/download_file.h"
#include "core/printing/print_fonts.h"
#include "core/spreadsheets/excel_lenient.h"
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

// Already the first of its month, so an export given this date cannot show the move to the first
// day; tests of that move pass the 17th instead.
const QDate march(2025, 3, 1);

// Builds a report whose by_merchant list has the fixed first row, then generated shops, then one
// plain text. The first row is there whatever the argument, so 2 gives that row and Shop001, and
// 60 ends at Shop059.
Json inventoryReport(int merchants = 2) {
    // Numbers arrive here as integers, fractions, texts holding numbers and texts that hold none,
    // so that one report drives each conversion the workbook tests check. Changing a value here
    // changes expected cells in several tests.
    Json report = Json::parse(R"({
        "summary":{"total_products":"12","total_merchants":"12.5","total_quantity_on_hand":12.5,
                   "total_quantity_available":2.5,"total_quantity_allocated":4.6,"low_stock_count":1,
                   "pending_orders":"x","packed_orders":9},
        "order_stats":{"today_orders":3,"this_month_orders":"40","total_shipped":900},
        "top_products":[{"product_name":"Pen","sku":"P-1","on_hand":"7","allocated":1.5,"available":5},
                        {"product_name":null,"sku":99}],
        "low_stock":[{"product_name":"Ink","sku":"I-1","merchant_name":"Nile","bin_location":"A1","on_hand":2,"available":0}],
        "recent_inbound":[{"status":"pending","merchant_name":"Nile"}]})");
    Json rows = Json::array();
    rows.push_back({{"merchant_name", 42}, {"product_count", "3"}, {"total_on_hand", 10}, {"shipped_orders", 2}});
    // Starts at 1 because the fixed row counts as the first merchant. The number is padded to
    // three digits, 59 giving Shop059, and the keys left out must come back as zeros.
    for (int i = 1; i < merchants; ++i)
        rows.push_back({{"merchant_name", QString(u"Shop%1"_s).arg(i, 3, 10, QChar(u'0')).toStdString()},
                        {"total_on_hand", i}});
    // Not an object, so the exporter has to skip it: with two merchants the sheet still has three
    // rows, header included.
    rows.push_back("not a merchant");
    report["by_merchant"] = rows;
    return report;
}

// The HR counterpart, again mixing numbers and texts. The second top earner has nothing but a
// numeric department, which makes its payroll row show what stands in for absent fields.
Json hrReport() {
    return Json::parse(R"({
        "workforce":{"total_employees":20,"active":"18","suspended":1,"on_leave":1},
        "attendance_summary":{"present_days":300,"late_days":"12","absent_days":4.6,"total_overtime_hours":"12.25"},
        "payroll_summary":{"total_net_salary":"15000.5","total_earnings":18000,"total_deductions":"bad","total_commission":500.25},
        "by_department":[{"department":"warehouse","employee_count":6,"active_count":"5","total_base_salary":"30000","avg_salary":5000}],
        "top_earners":[{"employee_name":"Mona","department":"sales","job_title":"Lead","net_salary":"9000.5",
                        "commission":300,"overtime_pay":"50","days_worked":22,"days_absent":"1"},
                       {"department":7}],
        "pending_leaves":[{"employee_name":"Ali"}]})");
}

// Joining the names lets one comparison check how many sheets there are, what they are called and
// in which order.
QString stockSheetNames(const Workbook& workbook) {
    QStringList names;
    for (const Sheet& sheet : workbook.sheets()) names << sheet.name();
    return names.join(u',');
}

// A file that cannot be opened reads as empty bytes, so a check on its content fails instead of
// passing unnoticed.
QByteArray stockSavedBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Joins the pages so that a search does not depend on where the page breaks fall.
QString stockAllText(const RenderedPdf& pdf) {
    QString all;
    for (int page = 0; page < pdf.pageCount(); ++page) all += pdf.compactText(page);
    return all;
}

// QtPdf reads a figure that ends a right-to-left run with its parts in visual order ("17-03-2025"), though
// it prints as written.
bool holdsFigure(const QString& text, const QString& figure) {
    // Splits at hyphens first and falls back to the decimal point when there are none.
    // "2025-03-17" is also looked for as "17-03-2025", and "12.3" as "3.12".
    QStringList parts = figure.split(u'-');
    if (parts.size() == 1) parts = figure.split(u'.');
    const QChar separator = figure.contains(u'-') ? u'-' : u'.';
    QStringList reversed(parts.rbegin(), parts.rend());
    return text.contains(figure) || text.contains(reversed.join(separator));
}

// Row 0 of a sheet is its header, so data starts at row 1; the summary has twelve figures under it
// and thus 13 rows.
TEST(InventoryWorkbook, FourSheetsOfIntegersAndTextsAsTheyCame) {
    const Workbook workbook = inventoryReportWorkbook(inventoryReport());
    EXPECT_EQ(stockSheetNames(workbook), u"Sheet1,ملخص,التجار,المنتجات,مخزون_منخفض"_s);
    const Sheet& summary = *workbook.findSheet(u"ملخص"_s);
    // An assertion that stops the test, because the cell checks below rely on these rows being
    // there.
    ASSERT_EQ(summary.rowCount(), 13);
    EXPECT_EQ(summary.cell(0, 0), CellValue(u"البند"_s));
    // Halves and fractions go to the nearest whole number: 2.5 becomes 3 and 4.6 becomes 5. The
    // week's orders are 0 because order_stats has no figure for a week.
    const struct {
        int row;
        const char* label;
        qint64 value;
    } figures[] = {{1, "إجمالي المنتجات", 12},  // a text holding a whole number
                   {2, "التجار المخزنين", 0},    // "12.5" is no whole number
                   {3, "الرصيد الفعلي", 13},     // 12.5 rounds away from zero
                   {4, "المتاح", 3},
                   {5, "المحجوز", 5},
                   {9, "طلبات بتتجهز", 0},
                   {10, "طلبات اليوم", 3},
                   {11, "طلبات الأسبوع", 0},
                   {12, "طلبات الشهر", 40}};
    for (const auto& figure : figures) {
        SCOPED_TRACE(figure.label);
        EXPECT_EQ(summary.cell(figure.row, 0), CellValue(QString::fromUtf8(figure.label)));
        EXPECT_EQ(summary.cell(figure.row, 1), CellValue(figure.value));
    }
    const Sheet& merchants = *workbook.findSheet(u"التجار"_s);
    ASSERT_EQ(merchants.rowCount(), 3);  // the header, two merchants, the text dropped
    EXPECT_EQ(merchants.cell(0, 4), CellValue(u"طلبات مشحونة"_s));
    EXPECT_EQ(merchants.cell(1, 0), CellValue(qint64(42)));  // a name keeps the kind it came in
    EXPECT_EQ(merchants.cell(1, 1), CellValue(qint64(3)));
    // Shop001 came without shipped_orders, and a missing count is written as 0, not as a dash.
    EXPECT_EQ(merchants.cell(2, 4), CellValue(qint64(0)));
    const Sheet& products = *workbook.findSheet(u"المنتجات"_s);
    EXPECT_EQ(products.cell(1, 4), CellValue(qint64(7)));
    // The allocated 1.5 rounds to 2.
    EXPECT_EQ(products.cell(1, 5), CellValue(qint64(2)));
    // The Pen row has no value for this column, and a missing text becomes a dash, where a missing
    // count becomes 0.
    EXPECT_EQ(products.cell(1, 2), CellValue(u"-"_s));
    EXPECT_EQ(products.cell(2, 0), CellValue(u"-"_s));  // null
    EXPECT_EQ(products.cell(2, 1), CellValue(qint64(99)));
    EXPECT_EQ(workbook.findSheet(u"مخزون_منخفض"_s)->cell(1, 3), CellValue(u"A1"_s));
}

TEST(InventoryWorkbook, WithoutItsListsEverySheetKeepsItsHeader) {
    // The summary is a list and by_merchant an object, the reverse of what a full report holds,
    // and the other lists are absent. Both wrong kinds must read as empty: the summary keeps its
    // 13 rows with zeros, and the list sheets shrink to their header.
    const Workbook workbook = inventoryReportWorkbook(Json::parse(R"({"summary":[],"by_merchant":{}})"));
    EXPECT_EQ(workbook.findSheet(u"ملخص"_s)->rowCount(), 13);
    EXPECT_EQ(workbook.findSheet(u"ملخص"_s)->cell(12, 1), CellValue(qint64(0)));
    for (const QString& name : {u"التجار"_s, u"المنتجات"_s, u"مخزون_منخفض"_s})
        EXPECT_EQ(workbook.findSheet(name)->rowCount(), 1) << name.toStdString();
    // The inventory name keeps the day it is given, unlike the HR name, which goes back to the
    // first of the month.
    EXPECT_EQ(inventoryReportFileName(QDate(2025, 3, 17), u"xlsx"_s), u"tarvo-inventory-report-2025-03-17.xlsx"_s);
}

// Counts and days become whole numbers, while money and overtime hours keep their fraction.
TEST(HrWorkbook, AmountsAreNumbersFromTextsToAndDepartmentsTheirKeys) {
    const Workbook workbook = hrReportWorkbook(hrReport());
    EXPECT_EQ(stockSheetNames(workbook), u"Sheet1,ملخص,الأقسام,المرتبات"_s);
    const Sheet& summary = *workbook.findSheet(u"ملخص"_s);
    ASSERT_EQ(summary.rowCount(), 13);
    // The value is a CellValue because the rows mix whole numbers with doubles. Total earnings of
    // 18000 came as an integer and are still expected as 18000.0, and the deductions text "bad"
    // gives 0.0.
    const struct {
        int row;
        CellValue value;
    } figures[] = {{2, qint64(18)},  {4, qint64(1)},    {7, qint64(5)},  // 4.6 days written as 5
                   {8, 12.25},       {9, 15000.5},      {10, 18000.0}, {11, 0.0}, {12, 500.25}};
    for (const auto& figure : figures) EXPECT_EQ(summary.cell(figure.row, 1), figure.value) << figure.row;
    EXPECT_EQ(summary.cell(9, 0), CellValue(u"صافي المرتبات"_s));
    const Sheet& departments = *workbook.findSheet(u"الأقسام"_s);
    // The key itself is written, not a translated department name.
    EXPECT_EQ(departments.cell(1, 0), CellValue(u"warehouse"_s));
    EXPECT_EQ(departments.cell(1, 2), CellValue(qint64(5)));
    EXPECT_EQ(departments.cell(1, 3), CellValue(30000.0));
    const Sheet& payroll = *workbook.findSheet(u"المرتبات"_s);
    ASSERT_EQ(payroll.rowCount(), 3);
    EXPECT_EQ(payroll.cell(1, 3), CellValue(9000.5));
    EXPECT_EQ(payroll.cell(1, 5), CellValue(50.0));
    EXPECT_EQ(payroll.cell(1, 7), CellValue(qint64(1)));
    // This row's name and job title are absent and become dashes. Its department came as the
    // number 7 and is written as text, whereas the inventory sheets keep a numeric name or SKU as
    // a number.
    EXPECT_EQ(payroll.cell(2, 0), CellValue(u"-"_s));
    EXPECT_EQ(payroll.cell(2, 1), CellValue(u"7"_s));  // the key's text
    EXPECT_EQ(payroll.cell(2, 2), CellValue(u"-"_s));
    EXPECT_EQ(hrReportFileName(QDate(2025, 3, 17), u"pdf"_s), u"tarvo-hr-report-2025-03-01.pdf"_s);
}

TEST(StaffAndStockWorkbooks, SavedTheyOpenOnTheSummaryWithNumbersAsNumberCells) {
    ScopedFakePlatform platform;
    QTemporaryDir folder;
    const QString path = folder.filePath(u"hr.xlsx"_s);
    // Must come before the export, since this is the path the dialog hands back when the service
    // asks where to save.
    platform.fileSelection().setSaveFile(path);
    EXPECT_EQ(waitForTask(ReportExportService().exportHrReportExcel(hrReport(), QDate(2025, 3, 17), nullptr)),
              FileSaveOutcome::saved);
    EXPECT_EQ(platform.fileSelection().calls().back().request.suggestedName, u"tarvo-hr-report-2025-03-01.xlsx"_s);
    const Workbook hr = decodeExcelLenient(stockSavedBytes(path));
    // Saving has moved the summary ahead of Sheet1, so index 0 is the summary, 2 the departments
    // and 3 the payroll.
    EXPECT_EQ(stockSheetNames(hr), u"ملخص,Sheet1,الأقسام,المرتبات"_s);
    EXPECT_EQ(hr.sheets()[0].cell(9, 1), CellValue(15000.5));
    EXPECT_EQ(hr.sheets()[0].cell(1, 1), CellValue(qint64(20)));
    EXPECT_EQ(hr.sheets()[2].cell(1, 0), CellValue(u"warehouse"_s));

    platform.fileSelection().setSaveFile(folder.filePath(u"stock.xlsx"_s));
    // This export takes no date, so the expected name is built from the current day.
    EXPECT_EQ(waitForTask(ReportExportService().exportInventoryReportExcel(inventoryReport(), nullptr)),
              FileSaveOutcome::saved);
    EXPECT_EQ(platform.fileSelection().calls().back().request.suggestedName,
              inventoryReportFileName(QDate::currentDate(), u"xlsx"_s));
    const Workbook stock = decodeExcelLenient(stockSavedBytes(folder.filePath(u"stock.xlsx"_s)));
    EXPECT_EQ(stockSheetNames(stock), u"ملخص,Sheet1,التجار,المنتجات,مخزون_منخفض"_s);
    EXPECT_EQ(stock.sheets()[2].cell(1, 0), CellValue(qint64(42)));
    EXPECT_EQ(stock.sheets()[3].cell(1, 0), CellValue(u"Pen"_s));

    // No path stands for a dialog closed without a choice, which is reported as an outcome, not
    // thrown.
    platform.fileSelection().setSaveFile(std::nullopt);
    EXPECT_EQ(waitForTask(ReportExportService().exportInventoryReportExcel(inventoryReport(), nullptr)),
              FileSaveOutcome::cancelled);
    // The parent folder does not exist, so the write fails. That surfaces as an exception out of
    // waitForTask, unlike a cancelled dialog.
    platform.fileSelection().setSaveFile(folder.filePath(u"missing/folder/x.pdf"_s));
    EXPECT_THROW(waitForTask(ReportExportService().exportHrReportPdf(hrReport(), march, nullptr)), FileWriteError);
}

TEST(InventoryDocument, AnA4OfTheFiguresTheMerchantsAndTheLowStock) {
    const RenderedPdf pdf(createInventoryReportDocument(inventoryReport(60), QDate(2025, 3, 17), printFonts())
                              .save(u"inventory"_s));
    ASSERT_TRUE(pdf.loaded());
    ASSERT_GE(pdf.pageCount(), 2);  // every merchant, over as many pages as they need
    // A4 portrait in points, 210 by 297 mm, with one point of tolerance.
    EXPECT_NEAR(pdf.pageSize(0).width(), 595.28, 1);
    EXPECT_NEAR(pdf.pageSize(0).height(), 841.89, 1);
    EXPECT_TRUE(holdsFigure(pdf.compactText(0), u"2025-03-17"_s));
    const QString all = stockAllText(pdf);
    // The last of the 60 merchants, so finding it shows the table was not cut short. I-1 below is
    // the SKU of the low-stock row.
    EXPECT_TRUE(all.contains(u"Shop059"_s));
    EXPECT_TRUE(all.contains(u"I-1"_s));
    EXPECT_FALSE(all.contains(u"Pen"_s));  // no top products in the document
    EXPECT_FALSE(all.contains(u"P-1"_s));
}

TEST(HrDocument, TheMonthsFirstDayAndItsMoneyInTheInterfacesCurrencyLabel) {
    // Set before the document is built, because its texts follow the interface language.
    ScopedLanguage english(u"en"_s);
    const RenderedPdf pdf(createHrReportDocument(hrReport(), QDate(2025, 3, 17), printFonts()).save(u"hr"_s));
    ASSERT_TRUE(pdf.loaded());
    EXPECT_EQ(pdf.pageCount(), 1);
    const QString all = stockAllText(pdf);
    EXPECT_TRUE(holdsFigure(all, u"2025-03-01"_s));
    EXPECT_TRUE(all.contains(u"15,000.50"_s));
    // 12.25 lies exactly between the two, so either way of rounding the half is accepted.
    EXPECT_TRUE(holdsFigure(all, u"12.3"_s) || holdsFigure(all, u"12.2"_s));  // hours with one decimal
    EXPECT_TRUE(all.contains(u"warehouse"_s));
    EXPECT_TRUE(all.contains(u"Mona"_s));
    EXPECT_FALSE(all.contains(u"Lead"_s));  // no job titles in the document
}

TEST(StaffAndStockDocuments, SavedUnderTheirNamesAndTellHowTheSaveEnded) {
    ScopedFakePlatform platform;
    QTemporaryDir folder;
    platform.fileSelection().setSaveFile(folder.filePath(u"a.pdf"_s));
    EXPECT_EQ(waitForTask(ReportExportService().exportHrReportPdf(hrReport(), march, nullptr)), FileSaveOutcome::saved);
    EXPECT_EQ(platform.fileSelection().calls().back().request.suggestedName, u"tarvo-hr-report-2025-03-01.pdf"_s);
    EXPECT_TRUE(stockSavedBytes(folder.filePath(u"a.pdf"_s)).startsWith("%PDF"));
    platform.fileSelection().setSaveFile(std::nullopt);
    // An empty list in place of a report: the dialog is still reached with the usual name
    // suggested, so the name does not depend on the report's content.
    EXPECT_EQ(waitForTask(ReportExportService().exportInventoryReportPdf(Json::array(), nullptr)),
              FileSaveOutcome::cancelled);
    EXPECT_EQ(platform.fileSelection().calls().back().request.suggestedName,
              inventoryReportFileName(QDate::currentDate(), u"pdf"_s));
}

}  // namespace
