// The report exports: the shipments workbook of 50,000 rows of 14 cells, its build and its encoding in
// milliseconds and the memory they take beside 5,000 rows, and the whole export run off the UI thread
// (the longest time the UI thread went without turning, at most 50 ms); and the accounting workbook and
// PDF of 150 counterparties a section, beside the bare JSON parse of the same answer and a bare one-line
// document in the same page and fonts.
#include "build_kind.h"
#include "core/printing/documents/document_text.h"
#include "core/printing/print_fonts.h"
#include "core/spreadsheets/excel_export.h"
#include "features/admin/data/services/accounting_report_export.h"
#include "features/admin/data/services/report_export_service.h"
#include "features/shipment/data/models/shipment.h"
#include "support/bench_measures.h"

#include <benchmark/benchmark.h>

#include <QtCore/QElapsedTimer>
#include <QtWidgets/QApplication>
#include <cstdio>
#include <map>
#include <string>

namespace {

using namespace tarvo;

// The goal printed beside the measured gap; exceeding it does not fail the run.
constexpr qint64 blockLimitMs = 50;
// The length of each section of the accounting report except the daily closing, which has one row
// for each day of March.
constexpr int counterparties = 150;

// Fields are derived from i with different periods (4 cities, 50 couriers, 300 streets), so the
// rows are the same in each run, yet names, phones and tracking numbers differ from row to row.
QList<Shipment> shipments(int count) {
    QList<Shipment> list;
    list.reserve(count);
    const QString cities[] = {u"القاهرة"_s, u"الجيزة"_s, u"الإسكندرية"_s, u"المنصورة"_s};
    for (int i = 0; i < count; ++i) {
        Shipment shipment;
        shipment.id = QString::number(i);
        shipment.trackingNumber = u"AWB-%1"_s.arg(100000000 + i);
        shipment.customerName = u"عميل رقم %1"_s.arg(i);
        // Adding 1000000 keeps the tail at seven digits for both row counts: i = 0 gives
        // 01001000000 and i = 49999 gives 01001049999.
        shipment.customerPhone = u"0100%1"_s.arg(1000000 + i);
        shipment.customerAddress = u"شارع %1، عمارة %2، الدور الثالث"_s.arg(i % 300).arg(i % 40);
        shipment.customerCity = cities[i % 4];
        shipment.status = ShipmentStatus::outForDelivery;
        shipment.amountToCollect = 125.5 + i % 900;
        shipment.shippingCost = 45;
        shipment.weight = 1.5;
        shipment.serviceType = u"standard"_s;
        shipment.courierId = u"c%1"_s.arg(i % 50);
        shipment.courierName = u"مندوب %1"_s.arg(i % 50);
        // The day runs from 1 to 28, so the date is valid for any i.
        shipment.createdAt = QDateTime(QDate(2025, 3, 1 + i % 28), QTime(10, 0));
        // Row 0 and each seventh after it carry a note; the others have a null string, so the
        // column is mostly empty.
        shipment.adminNotes = i % 7 ? QString() : u"اتصل قبل الوصول"_s;
        list << shipment;
    }
    return list;
}

// Six sections of 150 rows make 900 counterparty rows, with 31 closing days beside them. The
// workbook, the PDF and the bare parse all start from this one report, which makes their times
// comparable.
Json accountingReport() {
    Json merchants = Json::array(), couriers = Json::array(), agents = Json::array(), activity = Json::array(),
         days = Json::array();
    for (int i = 0; i < counterparties; ++i) {
        merchants.push_back({{"merchant_name", "Merchant " + std::to_string(i)},
                             {"phone", "0100"},
                             {"city", "Cairo"},
                             {"total_shipments", 120 + i},
                             {"delivered_shipments", 100},
                             {"returned_shipments", 8},
                             {"delivered_cod", 25000.5 + i},
                             {"shipping_fees", 1800},
                             {"net_payout", 23200.5},
                             {"open_balance", 410.25}});
        // Courier 0 and each ninth after it are over the limit, so both values of the flag occur.
        couriers.push_back({{"courier_name", "Courier " + std::to_string(i)},
                            {"assigned_shipments", 40},
                            {"cash_collected", 9000.5},
                            {"over_limit", i % 9 == 0}});
        agents.push_back(
            {{"sales_agent_name", "Agent " + std::to_string(i)}, {"entries_count", 9}, {"total_commission", 310.5}});
        activity.push_back({{"merchant_name", "Merchant " + std::to_string(i)},
                            {"shipments_count", 120 + i},
                            {"shipping_activity", 2880},
                            {"operational_contribution", 1545.5}});
    }
    for (int day = 1; day <= 31; ++day)
        days.push_back({{"day", QDate(2025, 3, day).toString(Qt::ISODate).toStdString()},
                        {"shipments_count", 22 + day},
                        {"delivered_cod", 28400.5}});
    // One activity array fills the three shipping sections, so a field added to its rows appears
    // in all of them.
    return {{"summary", {{"net_profit", 2519.25}, {"total_shipments", 4000}}},
            {"period", Json::object()},
            {"merchant_statements", merchants},
            {"courier_statements", couriers},
            {"sales_commissions", agents},
            {"shipping_activity_by_merchant", activity},
            {"shipping_activity_by_area", activity},
            {"shipping_activity_by_courier", activity},
            {"daily_closing", days}};
}

// Keys carry the row count, as in "build 50000", and main repeats them literally; changing an Arg
// below means changing the strings there. An entry that was not filled reads as 0.
std::map<std::string, double> perRunMs;
std::map<int, double> growthMb;
qint64 longestExportGap = 0;

// Reads the clock itself instead of using timedRuns, because building and encoding are reported
// separately while the library needs their sum as the iteration time.
void BM_ShipmentsWorkbook(benchmark::State& state) {
    const int rows = int(state.range(0));
    const QList<Shipment> list = shipments(rows);
    // Taken after the list exists, so the growth leaves out the shipments themselves and shows
    // what the workbook and its encoding add to the peak.
    const double before = bench::peakResidentMegabytes();
    bench::RunTotals build, encode;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        const Workbook workbook = shipmentsWorkbook(list);
        // Read before the restart, which sets the clock back to zero for the encoding.
        const double built = clock.nsecsElapsed() / 1e9;
        clock.restart();
        const QByteArray bytes = encodeExcelExport(workbook);
        const double encoded = clock.nsecsElapsed() / 1e9;
        benchmark::DoNotOptimize(bytes.size());
        // The workbook and the bytes are destroyed at the end of the loop body, after both
        // readings, so freeing them is not counted.
        state.SetIterationTime(built + encoded);
        build.seconds += built;
        encode.seconds += encoded;
        ++build.runs;
        ++encode.runs;
    }
    perRunMs["build " + std::to_string(rows)] = build.perRunMs();
    perRunMs["encode " + std::to_string(rows)] = encode.perRunMs();
    // A peak does not fall again, so this holds just what this size added beyond what the process
    // had already reached.
    growthMb[rows] = bench::peakResidentMegabytes() - before;
}
// The smaller size has to come first: after 50,000 rows the peak would already be so high that
// 5,000 rows would show little or no growth.
BENCHMARK(BM_ShipmentsWorkbook)->Arg(5000)->Arg(50000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The export as a screen starts it: the save dialog is answered "cancel" by the bare platform, so the
// run ends after the workbook is built and encoded, off the UI thread.
void BM_ShipmentsExportOffTheUiThread(benchmark::State& state) {
    const QList<Shipment> list = shipments(50000);
    for (auto _ : state) {
        bench::UiTurnGaps gaps;
        gaps.start();
        bool done = false;
        // The captures belong to the lambda object, not to the coroutine frame, so run must remain
        // a named local until done is set.
        auto run = [&]() -> QCoro::Task<> {
            co_await ReportExportService().exportShipmentsExcel(list);
            done = true;
        };
        QElapsedTimer clock;
        // The QCoro task starts running inside the call to run(), so the clock has to be going
        // before it.
        clock.start();
        auto task = run();
        while (!done) QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        gaps.stop();
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        // The worst gap of all iterations is kept for the summary, while the counter below is
        // overwritten and shows the last iteration.
        longestExportGap = std::max(longestExportGap, gaps.longestMs());
        state.counters["longest_gap_ms"] = double(gaps.longestMs());
    }
}
BENCHMARK(BM_ShipmentsExportOffTheUiThread)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_AccountingWorkbook(benchmark::State& state) {
    const Json report = accountingReport();
    // The range ends on the report's last closing day, and its 31 days equal the number of closing
    // rows.
    const AccountingReportRange range = AccountingReportRange::lastDays(QDate(2025, 3, 31), 31);
    bench::RunTotals totals;
    // Building and encoding are timed as one figure here, unlike the shipments workbook.
    bench::timedRuns(state, totals,
                     [&] { benchmark::DoNotOptimize(encodeExcelExport(accountingReportsWorkbook(report, range))); });
    perRunMs["accounting workbook"] = totals.perRunMs();
}
// Without a fixed iteration count the library may call the function several times with growing
// counts. totals is local and starts afresh in each call, so the summary shows the last one.
BENCHMARK(BM_AccountingWorkbook)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_AccountingPdf(benchmark::State& state) {
    const Json report = accountingReport();
    const AccountingReportRange range = AccountingReportRange::lastDays(QDate(2025, 3, 31), 31);
    // Fetched outside the timed runs here and in the bare document, so neither figure includes
    // getting the fonts.
    const pdf::PdfFonts fonts = printFonts();
    bench::RunTotals totals;
    bench::timedRuns(state, totals, [&] {
        benchmark::DoNotOptimize(createAccountingReportsDocument(report, range, fonts).save(u"accounting"_s));
    });
    perRunMs["accounting pdf"] = totals.perRunMs();
}
BENCHMARK(BM_AccountingPdf)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_AccountingBareParse(benchmark::State& state) {
    // The report is serialised once beforehand; each run then parses the same text into a new
    // value.
    const std::string answer = accountingReport().dump();
    bench::RunTotals totals;
    bench::timedRuns(state, totals, [&] { benchmark::DoNotOptimize(Json::parse(answer)); });
    perRunMs["bare parse"] = totals.perRunMs();
}
BENCHMARK(BM_AccountingBareParse)->UseManualTime()->Unit(benchmark::kMillisecond);

// The least the PDF can cost: one title line on a landscape A4 page in the same fonts.
void BM_BareDocument(benchmark::State& state) {
    const pdf::PdfFonts fonts = printFonts();
    bench::RunTotals totals;
    bench::timedRuns(state, totals, [&] {
        const DocumentText text{fonts};
        // Built anew in each run, because the blocks are moved into the document and cannot be
        // used for the next one.
        std::vector<pdf::BlockPtr> flow;
        flow.push_back(text(u"تقارير محاسبية - 2025-03-01 إلى 2025-03-31"_s, 16, true));
        pdf::PdfDocument document;
        // The page is landscape A4 in points: 297 mm / 25.4 * 72 = 841.89 and 210 mm gives 595.28.
        document.addFlow({QSizeF(841.89, 595.28), 56.69}, std::move(flow), {Qt::RightToLeft});
        benchmark::DoNotOptimize(document.save(u"bare"_s));
    });
    perRunMs["bare document"] = totals.perRunMs();
}
BENCHMARK(BM_BareDocument)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Must precede QApplication, which picks its platform plugin on construction.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Gives 0 when the base was not measured, so a filtered run prints 0.0x instead of dividing by
    // zero.
    const auto ratio = [](double a, double b) { return b > 0 ? a / b : 0; };
    // Ten times the rows, so about 10x means the time grows linearly: 300 + 700 ms beside 30 + 70
    // ms prints 10.0x, and a clearly larger factor means the cost per row rises.
    std::printf(
        "shipments workbook, 50,000 rows: build %.0f ms, encode %.0f ms; 5,000 rows: build %.0f ms, encode %.0f ms "
        "(%.1fx the time)\n",
        perRunMs["build 50000"], perRunMs["encode 50000"], perRunMs["build 5000"], perRunMs["encode 5000"],
        ratio(perRunMs["build 50000"] + perRunMs["encode 50000"], perRunMs["build 5000"] + perRunMs["encode 5000"]));
    // The second figure comes on top of the first, since both sizes share one process and its
    // peak.
    std::printf("peak memory grew by %.0f MB for 5,000 rows and by %.0f MB more for 50,000\n", growthMb[5000],
                growthMb[50000]);
    std::printf("longest UI-thread gap while 50,000 rows were exported: %lld ms (goal at most %lld ms)\n",
                (long long)longestExportGap, (long long)blockLimitMs);
    // Each accounting time is set against its own floor: the workbook against parsing the same
    // report, the PDF against a document of one line.
    std::printf(
        "accounting, %d counterparties a section: workbook %.1f ms (%.1fx the bare parse of %.2f ms), PDF "
        "%.1f ms (%.1fx the bare document of %.2f ms)\n",
        counterparties, perRunMs["accounting workbook"], ratio(perRunMs["accounting workbook"], perRunMs["bare parse"]),
        perRunMs["bare parse"], perRunMs["accounting pdf"],
        ratio(perRunMs["accounting pdf"], perRunMs["bare document"]), perRunMs["bare document"]);
    tarvo::bench::noteUnrepresentativeBuild();
    return 0;
}
