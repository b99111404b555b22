// The inventory report page answered with 150 merchants, 50 products, 30 low-stock and 20 inbound rows:
// from the answer to the drawn page in milliseconds, beside the bare JSON parse of the same answer in the
// same run; and the inventory and HR workbooks and PDFs as the pages start them (the bare platform
// cancels the save dialog, so each run ends once its file is built), with the longest time the UI thread
// went without turning meanwhile (at most 50 ms).
#include "build_kind.h"
#include "core/utils/json.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "features/admin/data/services/report_export_service.h"
#include "features/admin/presentation/providers/admin_reports_providers.h"
#include "features/admin/presentation/screens/admin_inventory_report_screen.h"
#include "framework/state/root_container.h"
#include "support/bench_measures.h"
#include "support/loopback_backend.h"

#include <benchmark/benchmark.h>

#include <QtCore/QElapsedTimer>
#include <QtWidgets/QApplication>
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

namespace {

using namespace tarvo;

// These counts size the generated rows and are printed again by main(), so the printed line
// follows a change made here.
constexpr int merchants = 150;
constexpr int products = 50;
constexpr int lowStock = 30;
constexpr int inbound = 20;
// The limit only decides whether main() prints EXCEEDED; the exit code is 0 either way. The
// comparison is strict, so a gap of exactly 50 ms passes.
constexpr qint64 blockLimitMs = 50;

// Row figures come from the row index, so repeated calls build the same answer: merchant 41 gets 5
// + 41 % 40 = 6 products, 1000 + 1517 = 2517 on hand and 800 + 1189 = 1989 available. The summary
// figures are set on their own, not added up from the rows.
Json inventoryData() {
    Json byMerchant = Json::array(), top = Json::array(), low = Json::array(), recent = Json::array();
    for (int i = 0; i < merchants; ++i)
        byMerchant.push_back({{"merchant_name", "متجر رقم " + std::to_string(i) + " Store"},
                              {"product_count", 5 + i % 40},
                              {"total_on_hand", 1000 + (i * 37) % 9000},
                              {"total_available", 800 + (i * 29) % 7000},
                              {"shipped_orders", 40 + i}});
    for (int i = 0; i < products; ++i)
        top.push_back({{"product_name", "منتج " + std::to_string(i)},
                       {"sku", "SKU-" + std::to_string(10000 + i)},
                       {"merchant_name", "متجر رقم " + std::to_string(i % merchants)},
                       {"bin_location", "A-" + std::to_string(i % 12) + "-03"},
                       {"on_hand", 900 - i},
                       {"allocated", i % 30},
                       {"available", 870 - i}});
    // On hand runs from 0 to 5 and available from 0 to 2. Since i % 3 never exceeds i % 6, no row
    // offers more than it holds: row 5 has 5 and 2, row 3 has 3 and 0.
    for (int i = 0; i < lowStock; ++i)
        low.push_back({{"product_name", "منتج قليل " + std::to_string(i)},
                       {"sku", "LOW-" + std::to_string(i)},
                       {"merchant_name", "متجر رقم " + std::to_string(i)},
                       {"bin_location", "B-01-" + std::to_string(i)},
                       {"on_hand", i % 6},
                       {"available", i % 3}});
    // Twenty rows over four statuses give five rows of each.
    const char* statuses[] = {"pending", "receiving", "completed", "cancelled"};
    for (int i = 0; i < inbound; ++i)
        recent.push_back({{"status", statuses[i % 4]},
                          {"merchant_name", "متجر رقم " + std::to_string(i)},
                          {"item_count", 3 + i},
                          {"total_expected", 100 + i},
                          {"total_received", 60 + i}});
    return {{"summary",
             {{"total_products", 4200}, {"total_merchants", merchants}, {"total_quantity_on_hand", 812340},
              {"total_quantity_available", 701220}, {"total_quantity_allocated", 111120}, {"low_stock_count", lowStock},
              {"out_of_stock_count", 7}, {"pending_inbound", inbound}, {"pending_orders", 140}, {"packed_orders", 61}}},
            {"order_stats", {{"today_orders", 88}, {"this_week_orders", 540}, {"this_month_orders", 2210},
                             {"total_shipped", 184200}}},
            {"by_merchant", byMerchant},
            {"top_products", top},
            {"low_stock", low},
            {"recent_inbound", recent}};
}

// The rows mix whole and fractional amounts, such as 300 beside 7000.5, so the HR exports have
// both to handle.
Json hrData() {
    Json departments = Json::array(), earners = Json::array();
    for (int i = 0; i < 20; ++i)
        departments.push_back({{"department", "dept_" + std::to_string(i)}, {"employee_count", 5 + i},
                               {"active_count", 4 + i}, {"total_base_salary", 50000.5 + i}, {"avg_salary", 6000.25}});
    for (int i = 0; i < 300; ++i)
        earners.push_back({{"employee_name", "موظف " + std::to_string(i)}, {"department", "delivery"},
                           {"job_title", "Courier"}, {"net_salary", 7000.5 + i}, {"commission", 300},
                           {"overtime_pay", 120.5}, {"days_worked", 22}, {"days_absent", i % 3}});
    return {{"workforce", {{"total_employees", 320}, {"active", 300}}},
            {"attendance_summary", {{"present_days", 6400}, {"total_overtime_hours", 420.5}}},
            {"payroll_summary", {{"total_net_salary", 2100000.5}, {"total_earnings", 2400000}}},
            {"by_department", departments},
            {"top_earners", earners}};
}

// Built and serialised at the first call, then kept for the process. The loopback handler and the
// bare parse read the same bytes, which is what makes the printed ratio compare like with like.
const QByteArray& inventoryAnswer() {
    static const QByteArray bytes = QByteArray::fromStdString(Json{{"data", inventoryData()}}.dump());
    return bytes;
}

// Filled by the benchmark functions and read by main() after the run. The totals give averages per
// round, while the two gaps are maxima over all rounds.
bench::RunTotals drawnPage;
bench::RunTotals bareParse;
std::map<std::string, double> exportMs;
qint64 longestPageGap = 0;
qint64 longestExportGap = 0;

void BM_InventoryPageFromTheAnswer(benchmark::State& state) {
    // The backend has to be listening before its address is read, and being declared first it also
    // outlives the client override that points at it.
    bench::LoopbackBackend backend([](const bench::LoopbackRequest& request) {
        if (request.path == "/api/v1/reports/inventory-summary") return bench::LoopbackAnswer{inventoryAnswer(), 200, 0};
        return bench::LoopbackAnswer{R"({"data":{}})", 200, 0};
    });
    const bench::BackendOverride client(backend.baseUrl());
    ProviderScope scope{std::vector<ProviderOverride>{}};
    bench::timedRuns(state, drawnPage, [&] {
        // The root container outlives the rounds, so the provider is invalidated first; an answer
        // kept from the round before could otherwise fill the page without a request. The timed
        // part runs from here to the destruction of the screen at the end of the lambda.
        rootContainer().invalidate(inventoryReportProvider);
        bench::UiTurnGaps turns;
        turns.start();
        AdminInventoryReportScreen screen;
        screen.setLayoutDirection(Qt::RightToLeft);
        screen.resize(1200, 900);
        screen.show();
        auto* frame = screen.findChild<AsyncValueFrame*>(u"inventory-report"_s);
        while (frame->showing() != AsyncValueFrame::Showing::data) QApplication::processEvents();
        // One more turn lets events queued by the switch to data run first; repaint() then paints
        // synchronously instead of waiting for a later paint event.
        QApplication::processEvents();
        screen.repaint();  // the page drawn
        turns.stop();
        longestPageGap = std::max(longestPageGap, turns.longestMs());
    });
}
BENCHMARK(BM_InventoryPageFromTheAnswer)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_BareParse(benchmark::State& state) {
    // Parsing from the bare pointer relies on the terminating null that QByteArray keeps after its
    // data.
    bench::timedRuns(state, bareParse, [] { benchmark::DoNotOptimize(Json::parse(inventoryAnswer().constData())); });
}
BENCHMARK(BM_BareParse)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// One export as a page starts it, to the cancelled save dialog.
void BM_Export(benchmark::State& state) {
    // The argument indexes `names` and selects the export below, so the names, the four branches
    // and DenseRange(0, 3) have to change together.
    const int kind = int(state.range(0));
    const char* names[] = {"inventory workbook", "inventory PDF", "HR workbook", "HR PDF"};
    const Json inventory = inventoryData();
    const Json staff = hrData();
    bench::RunTotals totals;
    for (auto _ : state) {
        bench::UiTurnGaps gaps;
        gaps.start();
        bool done = false;
        // The coroutine uses its captures through the closure after each suspension, so `run`,
        // `done` and the data must stay alive until `done` is set. The service is a local of the
        // coroutine and therefore lives across the co_await.
        auto run = [&]() -> QCoro::Task<> {
            ReportExportService service;
            const QDate month(2025, 3, 1);
            if (kind == 0) co_await service.exportInventoryReportExcel(inventory, nullptr);
            if (kind == 1) co_await service.exportInventoryReportPdf(inventory, nullptr);
            if (kind == 2) co_await service.exportHrReportExcel(staff, month, nullptr);
            if (kind == 3) co_await service.exportHrReportPdf(staff, month, nullptr);
            done = true;
        };
        QElapsedTimer clock;
        clock.start();
        // A QCoro task starts at the call and runs to its first suspension, so the clock and the
        // gap timer are started before it. The loop then sleeps between events, and the running 1
        // ms gap timer keeps waking it; stopping that timer belongs after the loop.
        auto task = run();
        while (!done) QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        gaps.stop();
        const double seconds = clock.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds);
        totals.seconds += seconds;
        ++totals.runs;
        longestExportGap = std::max(longestExportGap, gaps.longestMs());
    }
    // Written once per kind after its rounds. A repeated run of the same kind replaces the entry,
    // so main() prints the last average.
    exportMs[names[kind]] = totals.perRunMs();
}
BENCHMARK(BM_Export)->DenseRange(0, 3)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin while QApplication is constructed, so the variable has to be
    // set before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::noteUnrepresentativeBuild();
    // A command-line filter can leave out either benchmark; without both there is no ratio to
    // print, and an empty parse total would make the divisor 0.
    if (drawnPage.runs > 0 && bareParse.runs > 0)
        std::printf("inventory page, %d merchants, %d products, %d low-stock and %d inbound rows: from the answer to "
                    "the drawn page %.1f ms (%.1f times the bare parse of %.2f ms); longest UI-thread block %lld ms "
                    "(limit %lld%s)\n",
                    merchants, products, lowStock, inbound, drawnPage.perRunMs(),
                    drawnPage.perRunMs() / bareParse.perRunMs(), bareParse.perRunMs(),
                    static_cast<long long>(longestPageGap), static_cast<long long>(blockLimitMs),
                    longestPageGap > blockLimitMs ? ", EXCEEDED" : "");
    // The map sorts by name with capitals first, so the HR lines come before the inventory lines
    // whatever order they ran in.
    for (const auto& [name, ms] : exportMs) std::printf("%s to the save dialog: %.1f ms\n", name.c_str(), ms);
    if (!exportMs.empty())
        std::printf("longest UI-thread block while the exports run: %lld ms (limit %lld%s)\n",
                    static_cast<long long>(longestExportGap), static_cast<long long>(blockLimitMs),
                    longestExportGap > blockLimitMs ? ", EXCEEDED" : "");
    return 0;
}
