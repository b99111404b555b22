/*
 * Covers the daily report and the executive figures, each as a workbook and as a PDF. Shared
 * builders make the input, with more rows than a printed daily table takes, entries of the wrong
 * kind and missing sections. The tests compare cells and printed text, which shows where a
 * workbook keeps what the PDF shortens or rounds. The last test runs all four exports through the
 * service and a fake file picker, once with a path and once dismissed.
 */
#include "features/admin/data/services/daily_report_export.h"
#include "features/admin/data/services/executive_kpi_export.h"
#include "features/admin/data/services/report_export_service.h"

#include "core/localization/app_currency.h"
#include "core/printing/download_file.h"
#include "core/printing/print_fonts.h"
#include "core/spreadsheets/excel_lenient.h"
#include "core/spreadsheets/zip_archive.h"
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

// The customer name is shaped like a spreadsheet formula to show that it reaches the workbook as
// plain text. Tracking numbers are padded to three digits, so 7 gives AWB-007.
Json watchItem(int i) {
    return {{"id", QString::number(i).toStdString()},
            {"tracking_number", QString(u"AWB-%1"_s).arg(i, 3, 10, QChar(u'0')).toStdString()},
            {"customer_name", "=cmd|' /C calc'!A0"},
            {"status", "out_for_delivery"},
            {"amount_to_collect", 1250.5},
            {"updated_at", "2025-03-09T14:30:00"}};
}

// The default of 40 watched shipments exceeds the 30 rows the PDF prints. Without areas the key is
// missing altogether, which tests an absent list, not an empty one.
AdminDailyReport aDay(int watched = 40, bool withAreas = true) {
    Json json = Json::parse(R"({"total_created_shipments":"18","total_delivered_shipments":40,"partial_delivered":5,
        "total_returned_shipments":3,"total_failed_shipments":2,"cod_collected":"1500.5","courier_cash_outstanding":200,
        "shipping_fees":45,"invoiced_shipping_fees":30,
        "courier_cash":[{"id":"c1","name":"Omar","city":"Giza","phone":"0100","wallet_balance":"50","is_online":true}],
        "pending_money":[{"id":"t1","type":"merchant_payout","party_name":"Shop","amount":100,"status":"pending",
                          "created_at":"2025-03-09T08:00:00"}]})");
    if (withAreas) json["area_performance"] = Json::parse(R"([{"city":"Cairo","total":9,"delivered":7}])");
    Json out = Json::array();
    for (int i = 0; i < watched; ++i) out.push_back(watchItem(i));
    json["out_not_delivered_shipments"] = out;
    // The number 900 lies outside the watched range, so finding AWB-900 in a document would prove
    // that this list was printed.
    json["high_cod_shipments"] = Json::array({watchItem(900)});
    // The day is passed beside the JSON, which does not contain it; the title and the file name
    // depend on this argument.
    return AdminDailyReport::fromJson(json, QDate(2025, 3, 9));
}

const ExecutiveKpiRange februaryToMarch{QDate(2025, 2, 8).startOfDay(), QDate(2025, 3, 9).startOfDay()};

// Each list carries something irregular. Among the areas, the text must be dropped while the empty
// object stays as a row of defaults; the couriers end with a text that must be dropped as well.
Json someKpis() {
    Json kpis = Json::parse(R"({"shipments":{"total":"120","cod_expected":5000,"avg_delivery_hours":20.5},
        "financial":{"cod_collected":"4200.25"},
        "areas":[{"city":"Cairo","total":12.0,"delivered":8,"cod":"99.5","success_rate":"70"},"not a zone",{}]})");
    Json couriers = Json::array();
    for (int i = 0; i < 20; ++i)
        couriers.push_back({{"full_name", QString(u"Courier%1"_s).arg(i, 2, 10, QChar(u'0')).toStdString()},
                            {"assigned", 7.6},
                            {"success_rate", 84.6}});
    couriers.push_back("text");
    kpis["couriers"] = couriers;
    return kpis;  // no "rates"
}

QString exportedSheetNames(const Workbook& workbook) {
    QStringList names;
    for (const Sheet& sheet : workbook.sheets()) names << sheet.name();
    return names.join(u',');
}

// Joins all pages, so a check does not depend on where a table breaks.
QString exportedText(const RenderedPdf& pdf) {
    QString all;
    for (int page = 0; page < pdf.pageCount(); ++page) all += pdf.compactText(page);
    return all;
}

QByteArray exportedBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(DailyReportWorkbook, SixSheetsOfEveryItemWithTheSummaryFirst) {
    // Twenty watched shipments and no areas, so the full list and the header-only sheet are both
    // covered by one workbook.
    const Workbook workbook = dailyReportWorkbook(aDay(20, false));
    EXPECT_EQ(exportedSheetNames(workbook), u"summary,areas,couriers,out_not_delivered,high_cod,pending_money"_s);
    const Sheet& summary = workbook.sheets()[0];
    ASSERT_EQ(summary.rowCount(), 12);
    EXPECT_EQ(summary.cell(0, 0), CellValue(u"البند"_s));
    EXPECT_EQ(summary.cell(1, 1), CellValue(qint64(18)));
    // The total stays 40: the 5 partial deliveries in the input are not added on top.
    EXPECT_EQ(summary.cell(2, 1), CellValue(qint64(40)));  // full and partial deliveries
    EXPECT_EQ(summary.cell(5, 1), CellValue(1500.5));
    EXPECT_EQ(summary.cell(9, 1), CellValue(qint64(20)));  // the whole list, not the page's 12
    EXPECT_EQ(summary.cell(10, 1), CellValue(qint64(1)));
    EXPECT_EQ(summary.cell(11, 1), CellValue(100.0));
    EXPECT_EQ(workbook.sheets()[1].rowCount(), 1);  // no zones: the header alone
    const Sheet& couriers = workbook.sheets()[2];
    // The balance arrives as the text "50" and must become a number, so that the column can be
    // summed.
    EXPECT_EQ(couriers.cell(1, 3), CellValue(50.0));
    EXPECT_EQ(couriers.cell(1, 4), CellValue(u"نعم"_s));
    const Sheet& out = workbook.sheets()[3];
    // One header and 20 items.
    ASSERT_EQ(out.rowCount(), 21);
    EXPECT_EQ(out.cell(1, 1), CellValue(u"=cmd|' /C calc'!A0"_s));  // a text cell, never a formula
    EXPECT_EQ(out.cell(1, 5), CellValue(u"out_for_delivery"_s));
    EXPECT_EQ(out.cell(1, 6), CellValue(1250.5));
    // The time of day in updated_at is dropped.
    EXPECT_EQ(out.cell(1, 7), CellValue(u"2025-03-09"_s));
    EXPECT_EQ(workbook.sheets()[5].cell(1, 1), CellValue(u"merchant_payout"_s));
    EXPECT_EQ(dailyReportFileName(aDay(), u"xlsx"_s), u"tarvo-daily-report-2025-03-09.xlsx"_s);
}

TEST(DailyReportDocument, APortraitA4OfThirtyRowsATableWithoutTheHighValueList) {
    // The currency label follows the language, so it is fixed before the document is built and
    // stays in force for the format() call below.
    ScopedLanguage english(u"en"_s);
    const RenderedPdf pdf(createDailyReportDocument(aDay(), printFonts()).save(u"daily"_s));
    ASSERT_TRUE(pdf.loaded());
    ASSERT_GE(pdf.pageCount(), 2);
    EXPECT_NEAR(pdf.pageSize(0).width(), 595.28, 1);
    EXPECT_NEAR(pdf.pageSize(0).height(), 841.89, 1);
    const QString all = exportedText(pdf);
    EXPECT_TRUE(all.contains(u"2025-03-09"_s));
    // Numbering starts at 000, which makes AWB-029 the 30th row.
    EXPECT_TRUE(all.contains(u"AWB-029"_s));
    EXPECT_FALSE(all.contains(u"AWB-030"_s));  // the 31st row
    EXPECT_FALSE(all.contains(u"AWB-900"_s));  // the high-value list is not printed
    // Spaces are removed to match the compacted page text. The expected amount comes from the same
    // formatter with fixed decimals, so the check does not repeat its separators.
    EXPECT_TRUE(all.contains(QString(AppCurrency::format(1250.5, {.fixedDecimals = true})).remove(u' ')));
    EXPECT_TRUE(all.contains(u"EGP"_s));  // the English label in English
}

TEST(ExecutiveKpiWorkbook, EveryCourierAndZoneWithRoundedCountsAndMissingRatesAtZero) {
    const Workbook workbook = executiveKpisWorkbook(someKpis(), februaryToMarch);
    EXPECT_EQ(exportedSheetNames(workbook), u"summary,couriers,areas"_s);
    const Sheet& summary = workbook.sheets()[0];
    ASSERT_EQ(summary.rowCount(), 9);
    EXPECT_EQ(summary.cell(0, 1), CellValue(u"2025-02-08"_s));
    EXPECT_EQ(summary.cell(1, 1), CellValue(u"2025-03-09"_s));
    EXPECT_EQ(summary.cell(3, 1), CellValue(qint64(120)));
    // The three rates are missing from the input and are written as 0.0, doubles like any other
    // rate, so the rows keep their places.
    for (int row : {4, 5, 6}) EXPECT_EQ(summary.cell(row, 1), CellValue(0.0)) << row;
    EXPECT_EQ(summary.cell(8, 1), CellValue(4200.25));
    const Sheet& couriers = workbook.sheets()[1];
    ASSERT_EQ(couriers.rowCount(), 21);  // all 20, the text dropped
    EXPECT_EQ(couriers.cell(1, 1), CellValue(u"-"_s));
    // Rounding to 8 applies to counts only; the success rate in the next check keeps its decimal.
    EXPECT_EQ(couriers.cell(1, 3), CellValue(qint64(8)));  // 7.6 rounded
    EXPECT_EQ(couriers.cell(1, 7), CellValue(84.6));
    const Sheet& areas = workbook.sheets()[2];
    // A header, Cairo and the empty object, whose name becomes a dash two checks below. The text
    // between them leaves no row.
    ASSERT_EQ(areas.rowCount(), 3);
    EXPECT_EQ(areas.cell(1, 1), CellValue(qint64(12)));
    EXPECT_EQ(areas.cell(1, 5), CellValue(99.5));
    EXPECT_EQ(areas.cell(2, 0), CellValue(u"-"_s));
    EXPECT_EQ(executiveKpisFileName(februaryToMarch, u"pdf"_s), u"tarvo-executive-kpis-2025-02-08-2025-03-09.pdf"_s);
}

TEST(ExecutiveKpiDocument, ThePeriodTheFiguresAndEveryCourier) {
    const RenderedPdf pdf(createExecutiveKpisDocument(someKpis(), februaryToMarch, printFonts()).save(u"kpis"_s));
    ASSERT_TRUE(pdf.loaded());
    EXPECT_NEAR(pdf.pageSize(0).width(), 595.28, 1);
    const QString all = exportedText(pdf);
    EXPECT_TRUE(all.contains(u"2025-02-08"_s));
    EXPECT_TRUE(all.contains(u"%0.0"_s));  // the missing rates (read back in visual order)
    // The couriers' 84.6 is printed as a whole percentage, unlike the workbook, which keeps 84.6.
    EXPECT_TRUE(all.contains(u"85%"_s));
    // The last of the 20 couriers is printed: the document lists all of them, as the workbook
    // does.
    EXPECT_TRUE(all.contains(u"Courier19"_s));
}

TEST(DailyAndKpiExports, SavedUnderTheirNamesOpeningOnTheSummaryAndACancelIsNoSave) {
    ScopedFakePlatform platform;
    QTemporaryDir folder;
    ReportExportService service;
    // Each entry starts a new task whenever it is called, which the loop needs because it runs
    // every export twice.
    const struct {
        const char* file;
        std::function<QCoro::Task<FileSaveOutcome>()> run;
    } exports[] = {
        {"tarvo-daily-report-2025-03-09.xlsx", [&] { return service.exportDailyReportExcel(aDay(), nullptr); }},
        {"tarvo-daily-report-2025-03-09.pdf", [&] { return service.exportDailyReportPdf(aDay(), nullptr); }},
        {"tarvo-executive-kpis-2025-02-08-2025-03-09.xlsx",
         [&] { return service.exportExecutiveKpisExcel(someKpis(), februaryToMarch, nullptr); }},
        {"tarvo-executive-kpis-2025-02-08-2025-03-09.pdf",
         [&] { return service.exportExecutiveKpisPdf(someKpis(), februaryToMarch, nullptr); }},
    };
    for (const auto& e : exports) {
        SCOPED_TRACE(e.file);
        const QString path = folder.filePath(QString::fromLatin1(e.file));
        // The picker's answer has to be set before the task runs. The expected file name also
        // serves as the path, so the four exports do not overwrite each other.
        platform.fileSelection().setSaveFile(path);
        EXPECT_EQ(waitForTask(e.run()), FileSaveOutcome::saved);
        EXPECT_EQ(platform.fileSelection().calls().back().request.suggestedName, QString::fromLatin1(e.file));
        const QByteArray bytes = exportedBytes(path);
        if (path.endsWith(u".pdf"_s)) {
            EXPECT_TRUE(bytes.startsWith("%PDF"));
        } else {
            // The summary has to be the first sheet in the saved file, not merely present in it.
            EXPECT_EQ(decodeExcelLenient(bytes).sheets().front().name(), u"summary"_s);
            ZipReader archive(bytes, {});
            EXPECT_TRUE(archive.read(u"xl/worksheets/sheet1.xml"_s).value_or(QByteArray()).contains("rightToLeft=\"1\""));
        }
        // The second run dismisses the picker and must report a cancel, although the same export
        // has just succeeded.
        platform.fileSelection().setSaveFile(std::nullopt);
        EXPECT_EQ(waitForTask(e.run()), FileSaveOutcome::cancelled);
    }
}

}  // namespace
