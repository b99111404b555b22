// The report documents: the merchant invoice PDF of 2,000 items and the accounting PDF of 700 closing
// days, in milliseconds and pages per second, beside the same rows laid out as a bare QTextDocument table
// printed to PDF in the same run; and each export run as a screen starts it, off the UI thread (the
// longest time the UI thread went without turning, at most 50 ms).
#include "build_kind.h"
#include "core/printing/print_fonts.h"
#include "features/admin/data/services/accounting_report_export.h"
#include "features/admin/data/services/merchant_invoice_export.h"
#include "features/admin/data/services/report_export_service.h"
#include "support/bench_measures.h"

#include <benchmark/benchmark.h>

#include <QtCore/QBuffer>
#include <QtCore/QElapsedTimer>
#include <QtGui/QPdfWriter>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtGui/QTextTable>
#include <QtWidgets/QApplication>
#include <cstdio>
#include <map>
#include <string>

namespace {

using namespace tarvo;

// Printed beside the measured gaps as the goal; a run that exceeds it still finishes and the
// program still returns 0.
constexpr qint64 blockLimitMs = 50;
// Sizes the item list, the invoice's shipments_count and the row count in the summary line, so the
// three stay in step.
constexpr int invoiceItems = 2000;
constexpr int closingDays = 700;

// The totals are fixed figures, not sums over items(); of these fields shipments_count alone
// follows the length of the list.
const Json invoice{{"invoice_number", "INV-2025-0042"},
                   {"merchant", {{"store_name", "متجر النيل للإلكترونيات"}}},
                   {"period_start", "2025-03-01"},
                   {"period_end", "2025-03-31"},
                   {"shipments_count", invoiceItems},
                   {"delivered_cod", 2512500.5},
                   {"net_payout", 2400000}};

// The values depend on i alone, so each run lays out the same text. Item 0 and each ninth after it
// are returned. Amounts repeat after 300 items: item 301 has delivered_cod 1251.5 and net_payout
// 1206.5, less by the shipping fee of 45.
QList<Json> items() {
    QList<Json> list;
    list.reserve(invoiceItems);
    for (int i = 0; i < invoiceItems; ++i)
        list << Json{{"tracking_number", "AWB-" + std::to_string(100000000 + i)},
                     {"status_at_invoice", i % 9 ? "delivered" : "returned"},
                     {"delivered_cod", 1250.5 + i % 300},
                     {"shipping_fee", 45},
                     {"net_payout", 1205.5 + i % 300}};
    return list;
}

// One row a day from 2023-01-01, so 700 rows end on 2024-11-30. The profit in a row agrees with
// its other figures: 990 - 340 - 25.5 = 624.5. Just the day and shipments_count (22 to 51) vary,
// which closingRows relies on.
Json accountingReport() {
    Json days = Json::array();
    for (int i = 0; i < closingDays; ++i)
        days.push_back({{"day", QDate(2023, 1, 1).addDays(i).toString(Qt::ISODate).toStdString()},
                        {"shipments_count", 22 + i % 30},
                        {"delivered_shipments", 18},
                        {"returned_shipments", 2},
                        {"delivered_cod", 28400.5},
                        {"shipping_revenue", 990},
                        {"courier_commission", 340},
                        {"sales_commission", 25.5},
                        {"gross_profit", 624.5}});
    return {{"summary", {{"total_shipments", 16000}, {"net_profit", 2519.25}}}, {"daily_closing", days}};
}

// The same rows as cell texts, for the bare document.
std::vector<QStringList> invoiceRows(const QList<Json>& list) {
    // The fee is written out as 45.00 instead of being read from the item, so it has to follow
    // shipping_fee in items().
    std::vector<QStringList> rows;
    for (const Json& item : list)
        rows.push_back({QString::fromStdString(item["tracking_number"].get<std::string>()),
                        QString::fromStdString(item["status_at_invoice"].get<std::string>()),
                        QString::number(item["delivered_cod"].get<double>(), 'f', 2), u"45.00"_s,
                        QString::number(item["net_payout"].get<double>(), 'f', 2)});
    return rows;
}

// Takes the day and shipments_count from the report and writes the other seven cells as constants
// that mirror accountingReport(). An amount changed there must be changed here too, or the two
// documents no longer hold the same rows.
std::vector<QStringList> closingRows(const Json& report) {
    std::vector<QStringList> rows;
    for (const Json& day : report["daily_closing"])
        rows.push_back({QString::fromStdString(day["day"].get<std::string>()),
                        QString::number(day["shipments_count"].get<int>()), u"18"_s, u"2"_s, u"28,400.50"_s,
                        u"990.00"_s, u"340.00"_s, u"25.50"_s, u"624.50"_s});
    return rows;
}

// A QTextDocument table of the rows printed to an A4 PDF in memory; its page count.
int bareTextDocument(const std::vector<QStringList>& rows, bool landscape) {
    QTextDocument document;
    document.setDefaultFont(QFont(u"Cairo"_s, 9));
    QTextCursor cursor(&document);
    // The first row sets the column count, so rows must not be empty and no row may be wider than
    // the first.
    QTextTable* table = cursor.insertTable(int(rows.size()), int(rows.front().size()));
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < rows[r].size(); ++c) table->cellAt(r, c).firstCursorPosition().insertText(rows[r][c]);
    // Writing to memory keeps the disk out of the measured time.
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    QPdfWriter writer(&bytes);
    // Size, orientation and margins come before the paint rectangle is read below, since they
    // determine it: 20 mm a side leaves 170 by 257 mm in portrait and 257 by 170 mm in landscape.
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    writer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    // Laid out on the writer's page, so its page count is the printed one.
    document.setPageSize(QSizeF(writer.pageLayout().paintRectPoints().size()));
    // With a page size set, print() keeps the document's own pagination. Without one it would
    // print from a copy laid out for the writer, and pageCount() would not describe the printed
    // pages.
    document.print(&writer);
    return document.pageCount();
}

// The benchmarks leave their results here for main, which looks them up by the same strings; a
// benchmark filtered out on the command line leaves its entries at 0.
std::map<std::string, double> perRunMs;
std::map<std::string, int> pages;
std::map<std::string, qint64> longestGap;

void BM_InvoicePdf(benchmark::State& state) {
    const QList<Json> list = items();
    // Fonts and items are prepared before the timed runs, so the figure covers building the
    // document and saving it to bytes, both inside the lambda.
    const pdf::PdfFonts fonts = printFonts();
    bench::RunTotals totals;
    bench::timedRuns(state, totals, [&] {
        pdf::PdfDocument document = createMerchantInvoiceDocument(invoice, list, fonts);
        benchmark::DoNotOptimize(document.save(u"invoice"_s));
        pages["invoice"] = document.pageCount();
    });
    perRunMs["invoice"] = totals.perRunMs();
}
BENCHMARK(BM_InvoicePdf)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AccountingPdf(benchmark::State& state) {
    const Json report = accountingReport();
    // A fixed end date instead of today's, so the input does not change with the day the benchmark
    // runs.
    const AccountingReportRange range = AccountingReportRange::lastDays(QDate(2024, 12, 1), 30);
    const pdf::PdfFonts fonts = printFonts();
    bench::RunTotals totals;
    bench::timedRuns(state, totals, [&] {
        pdf::PdfDocument document = createAccountingReportsDocument(report, range, fonts);
        benchmark::DoNotOptimize(document.save(u"accounting"_s));
        pages["accounting"] = document.pageCount();
    });
    perRunMs["accounting"] = totals.perRunMs();
}
BENCHMARK(BM_AccountingPdf)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BareInvoiceRows(benchmark::State& state) {
    // The JSON is turned into cell texts beforehand, so the bare figure holds table layout and
    // printing but no conversion.
    const std::vector<QStringList> rows = invoiceRows(items());
    bench::RunTotals totals;
    bench::timedRuns(state, totals, [&] { pages["bare invoice"] = bareTextDocument(rows, false); });
    perRunMs["bare invoice"] = totals.perRunMs();
}
BENCHMARK(BM_BareInvoiceRows)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BareClosingRows(benchmark::State& state) {
    const std::vector<QStringList> rows = closingRows(accountingReport());
    bench::RunTotals totals;
    // Nine columns on landscape pages, where the five invoice columns above are printed in
    // portrait.
    bench::timedRuns(state, totals, [&] { pages["bare accounting"] = bareTextDocument(rows, true); });
    perRunMs["bare accounting"] = totals.perRunMs();
}
BENCHMARK(BM_BareClosingRows)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The exports as a screen starts them: the bare platform answers the save dialog "cancel", so a run
// ends after the document is built off the UI thread.
void exportOffTheUiThread(benchmark::State& state, const std::string& name,
                          const std::function<QCoro::Task<FileSaveOutcome>()>& start) {
    for (auto _ : state) {
        bench::UiTurnGaps gaps;
        gaps.start();
        bool done = false;
        // The coroutine reaches start and done through this lambda's captures, which live in the
        // lambda object and not in the coroutine frame. run therefore has to stay a named local
        // that outlives the loop below.
        auto run = [&]() -> QCoro::Task<> {
            co_await start();
            done = true;
        };
        QElapsedTimer clock;
        // Started before run() is called, because a QCoro task begins executing at the call: what
        // it does on this thread before its first suspension belongs to the time.
        clock.start();
        auto task = run();
        while (!done) QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        gaps.stop();
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        // Keeps the worst gap over the iterations; a new entry starts at 0.
        longestGap[name] = std::max(longestGap[name], gaps.longestMs());
    }
}

void BM_InvoiceExportOffTheUiThread(benchmark::State& state) {
    // The export takes the list by reference through the lambda, and the loop returns after the
    // export is done, so the list stays alive throughout.
    const QList<Json> list = items();
    exportOffTheUiThread(state, "invoice",
                         [&] { return ReportExportService().exportMerchantInvoicePdf(invoice, list, nullptr); });
}
BENCHMARK(BM_InvoiceExportOffTheUiThread)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_AccountingExportOffTheUiThread(benchmark::State& state) {
    const Json report = accountingReport();
    const AccountingReportRange range = AccountingReportRange::lastDays(QDate(2024, 12, 1), 30);
    exportOffTheUiThread(state, "accounting",
                         [&] { return ReportExportService().exportAccountingReportsPdf(report, range, nullptr); });
}
BENCHMARK(BM_AccountingExportOffTheUiThread)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
    // The platform plugin is chosen while QApplication is constructed, so this must be set first;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Milliseconds to pages per second: 40 pages in 2,000 ms give 40 * 1000 / 2000 = 20. A
    // benchmark that did not run gives 0 instead of a division by zero.
    const auto perSecond = [](const std::string& name) {
        return perRunMs[name] > 0 ? pages[name] * 1e3 / perRunMs[name] : 0;
    };
    // Each entry holds the key of the report, the key of its bare counterpart and the row count.
    // The first entry spells out the tuple type because a nested braced list has none to deduce
    // from.
    for (const auto& [name, bare, rows] :
         {std::tuple<std::string, std::string, int>{"invoice", "bare invoice", invoiceItems},
          {"accounting", "bare accounting", closingDays}}) {
        // The factor is the report's time over the bare document's, so 1,500 ms beside 1,000 ms
        // prints 1.50x.
        std::printf("%s PDF, %d rows: %.0f ms, %d pages, %.0f pages/s; the bare QTextDocument of the same rows "
                    "%.0f ms, %d pages, %.0f pages/s (%.2fx its time); longest UI-thread gap %lld ms (goal at most "
                    "%lld ms)\n",
                    name.c_str(), rows, perRunMs[name], pages[name], perSecond(name), perRunMs[bare], pages[bare],
                    perSecond(bare), perRunMs[bare] > 0 ? perRunMs[name] / perRunMs[bare] : 0,
                    (long long)longestGap[name], (long long)blockLimitMs);
    }
    tarvo::bench::noteUnrepresentativeBuild();
    return 0;
}
