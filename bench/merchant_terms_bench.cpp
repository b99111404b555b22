// The merchant pricing page with 10,000 merchants and 100 zones (808 editable cells): one keystroke of the
// sidebar search, one keystroke in a table cell and uniform pricing over the 101 rows (one redraw), each in
// milliseconds beside one full build of the table, with the longest time the UI thread went without
// turning while the table was built (at most 50 ms); and the security page's audit tab with 5,000 rows: its
// first paint beside the bare JSON parse of the answer, a scroll step, and the longest time the UI thread
// went without turning meanwhile (at most 50 ms).
#include "build_kind.h"
#include "core/utils/json.h"
#include "features/admin/data/models/merchant_pricing.h"
#include "features/admin/presentation/audit/audit_log_tab.h"
#include "features/admin/presentation/pricing/merchant_pricing_sidebar.h"
#include "features/admin/presentation/pricing/merchant_pricing_table.h"
#include "features/admin/presentation/screens/audit_security_screen.h"
#include "features/admin/presentation/screens/merchant_pricing_screen.h"
#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/operations/presentation/providers/advanced_operations_providers.h"
#include "features/shipment/data/models/zone.h"
#include "features/shipment/presentation/providers/zone_providers.h"
#include "framework/state/root_container.h"
#include "framework/view/lazy_list.h"
#include "support/bench_measures.h"
#include "support/loopback_backend.h"

#include <benchmark/benchmark.h>

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// The generated answers, the zones and the closing lines are built from these counts, so changing
// one changes both the load and the printed figures. The table has one row more than there are
// zones, which is why main prints zoneCount + 1, or 101.
constexpr int merchantCount = 10000;
constexpr int zoneCount = 100;
constexpr int auditRowCount = 5000;
constexpr qint64 blockLimitMs = 50;

// Ids run from 1 to zoneCount, and rulesAnswer refers to the same ids. The base cost cycles
// through 20 to 26: zone 50 costs 20 + 50 % 7 = 21.
QList<tarvo::Zone> benchZones() {
    QList<tarvo::Zone> zones;
    for (int i = 1; i <= zoneCount; ++i)
        zones << tarvo::Zone{.id = i, .name = u"منطقة %1 Zone"_s.arg(i), .baseCost = 20.0 + i % 7};
    return zones;
}

// Built on the first call and kept for the life of the process, so later pages get the same bytes
// without generating 10,000 rows again. The reference stays valid because the array is static.
const QByteArray& merchantsAnswer() {
    static const QByteArray bytes = [] {
        tarvo::Json rows = tarvo::Json::array();
        for (int i = 0; i < merchantCount; ++i)
            rows.push_back({{"id", "m" + std::to_string(i)},
                            {"full_name", "تاجر " + std::to_string(i) + " Merchant"},
                            {"store_name", "Store " + std::to_string(i)},
                            {"phone", "0100" + std::to_string(1000000 + i)}});
        return QByteArray::fromStdString(tarvo::Json{{"data", rows}, {"last_page", 1}}.dump());
    }();
    return bytes;
}

// Only odd zones get a rule, so 50 of the 100 zones have an override for merchant m0 and the rest
// have none. Zone 7, for example, gets rule r7 with a base cost of 30 + 7 % 5 = 32. The merchant
// id must stay the one OpenPricingPage selects, or the rules would belong to another merchant.
const QByteArray& rulesAnswer() {
    static const QByteArray bytes = [] {
        tarvo::Json rows = tarvo::Json::array();
        for (int i = 1; i <= zoneCount; i += 2)
            rows.push_back({{"id", "r" + std::to_string(i)}, {"merchant_id", "m0"}, {"zone_id", i},
                            {"base_cost_override", 30 + i % 5}, {"return_fee", 12.5}});
        return QByteArray::fromStdString(tarvo::Json{{"data", rows}, {"last_page", 1}}.dump());
    }();
    return bytes;
}

// The remainders mix the kinds of row: row 3 is an INSERT on public.shipments, row 4 an UPDATE on
// profiles. The old and new data share no key, so no field appears on both sides of a change.
const QByteArray& auditAnswer() {
    static const QByteArray bytes = [] {
        tarvo::Json rows = tarvo::Json::array();
        for (int i = 0; i < auditRowCount; ++i)
            rows.push_back({{"id", i},
                            {"action", i % 3 ? "UPDATE" : "INSERT"},
                            {"table_name", i % 2 ? "public.shipments" : "profiles"},
                            {"record_id", std::to_string(i)},
                            {"created_at", "2026-03-07T22:15:00Z"},
                            {"old_data", {{"status", "created"}, {"hub_id", 3}}},
                            {"new_data", {{"tracking_number", "AWB-" + std::to_string(i)}, {"full_name", "Mona"}}}});
        return QByteArray::fromStdString(tarvo::Json{{"data", rows}}.dump());
    }();
    return bytes;
}

// Requests are told apart by exact path alone. A path not listed gets an empty list with status
// 200, so a read the benchmark does not care about ends normally instead of as an error.
tarvo::bench::LoopbackAnswer answer(const tarvo::bench::LoopbackRequest& request) {
    if (request.path == "/api/v1/profiles") return {merchantsAnswer(), 200, 0};
    if (request.path == "/api/v1/pricing/rules") return {rulesAnswer(), 200, 0};
    if (request.path == "/api/v1/admin/audit-logs") return {auditAnswer(), 200, 0};
    return {R"({"data":[]})", 200, 0};
}

// The zones come from here and not from the loopback backend, so zone loading takes no part in the
// figures. Each call makes a new list, and each page struct gives it to a scope of its own.
std::vector<tarvo::ProviderOverride> benchOverrides() {
    return {tarvo::userProfileProvider.overrideWithValue(std::optional<tarvo::UserProfile>(
                tarvo::UserProfile{u"u1"_s, u"N"_s, tarvo::UserRole::admin, u"co1"_s, 0, std::nullopt})),
            tarvo::zonesProvider.overrideWithValue(benchZones())};
}

// One key pressed and let go in the widget, as typing delivers it.
void typeKey(QWidget* widget, Qt::Key key, const QString& text) {
    // sendEvent delivers before it returns and does not take the event over, so both events can
    // live on the stack. The text is what a line edit inserts; Backspace is recognised by its key
    // code, so callers pass an empty text for it.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

// Carries out the layout and other work that a change has posted, so that it falls inside the time
// being measured. Laying out one widget can post a layout request for another, hence more than one
// pass. processEvents does not wait for events still to come, so a pending network answer needs a
// loop of its own, as in OpenPricingPage.
void settle() {
    for (int pass = 0; pass < 3; ++pass) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

// The benchmarks add to these totals and main reads them after the last one has ended. A total
// with no runs means its benchmark was filtered out.
tarvo::bench::RunTotals tableBuild;
tarvo::bench::RunTotals sidebarKeystroke;
tarvo::bench::RunTotals cellKeystroke;
tarvo::bench::RunTotals uniformPricing;
tarvo::bench::RunTotals auditFirstPaint;
tarvo::bench::RunTotals auditScroll;
tarvo::bench::RunTotals auditParse;
// Covers the audit tab only, both its first paint and its scroll steps; the table build keeps its
// own maximum below.
qint64 longestBlockMs = 0;
qint64 longestTableBlockMs = 0;
int cellsBuilt = 0;

// Until the table has built its last row, turning the event loop as the program would.
void untilBuilt(tarvo::MerchantPricingTable* table) {
    while (table->isBuilding()) QApplication::processEvents();
}

// The page with its merchants read and the first merchant's rules in its table.
struct OpenPricingPage {
    // Member order matters: the client needs the backend's address, and the screen is made last,
    // once the client and the scope's overrides are in place. Destruction runs the other way, so
    // the screen goes while the scope and the backend still exist.
    tarvo::bench::LoopbackBackend backend{answer};
    tarvo::bench::BackendOverride client{backend.baseUrl()};
    tarvo::ProviderScope scope{benchOverrides()};
    tarvo::MerchantPricingScreen screen;

    // Returns only when nothing is left to load or build, so the benchmarks time their own step
    // and not the opening of the page. The steps depend on each other: rules are asked for once a
    // merchant is selected, and the table is waited for once the rules are in.
    OpenPricingPage() {
        screen.resize(1400, 900);
        screen.show();
        while (screen.isLoadingMerchants()) QApplication::processEvents();
        // The id is enough here; it is the merchant_id that every rule in rulesAnswer carries.
        screen.selectMerchant(tarvo::PricingMerchant::fromJson(tarvo::Json{{"id", "m0"}}));
        while (screen.isLoadingRules()) QApplication::processEvents();
        untilBuilt(screen.table());
        settle();
    }
};

// Gives the table its own rows again in each iteration, so every run builds the same content. The
// page is opened once, outside the timing.
void BM_FullTableBuild(benchmark::State& state) {
    OpenPricingPage page;
    tarvo::MerchantPricingTable* table = page.screen.table();
    // Held as a separate list, so that replacing the table's rows cannot alter the input of the
    // next iteration.
    const QList<tarvo::PricingRow> rows = table->rows();
    // Kept for the closing line, which is printed only if this benchmark has run.
    cellsBuilt = table->cellCount();
    for (auto _ : state) {
        tarvo::bench::UiTurnGaps turns;
        turns.start();
        QElapsedTimer timer;
        timer.start();
        table->setRows(rows);
        untilBuilt(table);
        settle();
        // repaint draws at once, while update would only post a request, so the painting is inside
        // the measured time.
        table->repaint();
        // Read before the extra turns below, which serve the gap measurement and must not lengthen
        // the build time.
        const double seconds = timer.nsecsElapsed() / 1e9;
        // One more turn, so the gap that ends with the last paint is counted too.
        while (timer.nsecsElapsed() / 1e9 < seconds + 0.002) QApplication::processEvents();
        turns.stop();
        longestTableBlockMs = std::max(longestTableBlockMs, turns.longestMs());
        // The benchmark is registered with UseManualTime, so the library reports what is set here
        // and not its own clock. The totals below keep the same seconds for the ratios main
        // prints.
        state.SetIterationTime(seconds);
        tableBuild.seconds += seconds;
        ++tableBuild.runs;
    }
}
BENCHMARK(BM_FullTableBuild)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_SidebarKeystroke(benchmark::State& state) {
    OpenPricingPage page;
    QLineEdit* search = page.screen.sidebar()->search();
    search->setFocus();
    // Alternating keeps the field at no more than one typed digit, so the search text does not
    // grow from round to round and both directions enter the mean.
    bool typed = false;
    tarvo::bench::timedRuns(state, sidebarKeystroke, [&] {
        // A letter, then its removal: each a keystroke over every merchant.
        if (typed)
            typeKey(search, Qt::Key_Backspace, {});
        else
            typeKey(search, Qt::Key_7, u"7"_s);
        typed = !typed;
        settle();
        page.screen.sidebar()->repaint();
    });
}
BENCHMARK(BM_SidebarKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

void BM_CellKeystroke(benchmark::State& state) {
    OpenPricingPage page;
    // Zone 50 is even and so has no rule in rulesAnswer, and no rule there sets this field. The
    // pointer is used in every round, which holds as long as typing does not make the table
    // replace its cells.
    QLineEdit* cell = page.screen.table()->cell(u"50"_s, "min_shipping_cost");
    cell->setFocus();
    bool typed = false;
    tarvo::bench::timedRuns(state, cellKeystroke, [&] {
        if (typed)
            typeKey(cell, Qt::Key_Backspace, {});
        else
            typeKey(cell, Qt::Key_5, u"5"_s);
        typed = !typed;
        settle();
        page.screen.table()->repaint();
    });
}
BENCHMARK(BM_CellKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

void BM_UniformPricing(benchmark::State& state) {
    OpenPricingPage page;
    // The old value is used before the increment, so the base cost goes 40, 41, 40 and so on.
    int round = 0;
    tarvo::bench::timedRuns(state, uniformPricing, [&] {
        // Another base rate each round, so every cell of its column is written again.
        page.screen.applyUniformPrices(tarvo::UniformPrices{.baseCostOverride = 40.0 + round++ % 2, .codFeeFixed = 0});
        settle();
        page.screen.table()->repaint();
    });
}
BENCHMARK(BM_UniformPricing)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The yardstick for the audit tab's first paint. DoNotOptimize keeps the compiler from dropping a
// parse whose result nobody reads.
void BM_AuditBareParse(benchmark::State& state) {
    tarvo::bench::timedRuns(state, auditParse,
                            [] { benchmark::DoNotOptimize(tarvo::Json::parse(auditAnswer().constData())); });
}
BENCHMARK(BM_AuditBareParse)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The page opened with its lists read afresh (a scope of its own), until its first cards are painted.
struct OpenAuditPage {
    // Declared before the screen so that it outlives it. There is no backend here: the caller must
    // have one running and its client override in place before a page is made.
    tarvo::ProviderScope scope{benchOverrides()};
    tarvo::AuditSecurityScreen screen;

    // Waits for the first shown rows and not for all 5,000, then paints at once. The constructor
    // therefore returns at the moment the first cards are drawn, and timing it gives the first
    // paint.
    OpenAuditPage() {
        screen.resize(1200, 900);
        screen.show();
        while (screen.auditTab()->list()->shownRows().isEmpty()) QApplication::processEvents();
        screen.repaint();
    }
};

void BM_AuditFirstPaintAndScroll(benchmark::State& state) {
    // One backend serves the warm-up and every iteration, so starting it is never part of a first
    // paint.
    tarvo::bench::LoopbackBackend backend(answer);
    const tarvo::bench::BackendOverride client(backend.baseUrl());
    // Once unmeasured, as the program has drawn pages before this one: fonts and artwork are loaded.
    { OpenAuditPage warm; }
    for (auto _ : state) {
        tarvo::bench::UiTurnGaps turns;
        turns.start();
        QElapsedTimer timer;
        timer.start();
        // On the heap so that the timer can be read right after construction while the page lives
        // on for the scroll steps. It is destroyed at the end of the iteration, outside both
        // timings.
        auto page = std::make_unique<OpenAuditPage>();
        const double firstPaint = timer.nsecsElapsed() / 1e9;
        // Stopped before the scrolling, whose steps are timed one by one and compared with the
        // same maximum.
        turns.stop();
        longestBlockMs = std::max(longestBlockMs, turns.longestMs());
        auditFirstPaint.seconds += firstPaint;
        ++auditFirstPaint.runs;
        state.SetIterationTime(firstPaint);
        // Each step is one move of the scroll bar and what it draws: the UI thread is held for all of it.
        QScrollBar* bar = page->screen.auditTab()->findChild<QScrollArea*>(u"audit-log-body"_s)->verticalScrollBar();
        // The twenty steps are not part of the iteration time; they reach only auditScroll and the
        // longest block.
        for (int step = 0; step < 20; ++step) {
            QElapsedTimer scroll;
            scroll.start();
            // setValue keeps the value within the bar's range, so a step near the end moves less
            // than ten pages, and one at the end does not move.
            bar->setValue(bar->value() + bar->pageStep() * 10);
            settle();
            page->screen.repaint();
            const qint64 stepNs = scroll.nsecsElapsed();
            // Whole milliseconds, cut and not rounded: a step of 50.9 ms counts as 50, which is
            // still within the limit.
            longestBlockMs = std::max(longestBlockMs, stepNs / 1000000);
            auditScroll.seconds += stepNs / 1e9;
            ++auditScroll.runs;
        }
    }
}
BENCHMARK(BM_AuditFirstPaintAndScroll)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    // Must come before the application object, which picks its platform plugin when it is
    // constructed. With offscreen the widgets are laid out and painted without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    tarvo::bench::noteUnrepresentativeBuild();
    // The line sets each figure against the table build, so it needs all four benchmarks. A run
    // filtered down to some of them skips it, which also avoids dividing by an empty total.
    if (tableBuild.runs > 0 && sidebarKeystroke.runs > 0 && cellKeystroke.runs > 0 && uniformPricing.runs > 0) {
        const double build = tableBuild.perRunMs();
        std::printf(
            "merchant pricing, %d merchants and %d cells: one full table build %.1f ms; a sidebar keystroke %.2f ms "
            "(%.3f of the build), a cell keystroke %.3f ms (%.4f of the build), uniform pricing over %d rows in one "
            "redraw %.1f ms (%.2f of the build); longest UI-thread block while the table is built %lld ms (limit %lld%s)\n",
            merchantCount, cellsBuilt, build, sidebarKeystroke.perRunMs(), sidebarKeystroke.perRunMs() / build,
            cellKeystroke.perRunMs(), cellKeystroke.perRunMs() / build, zoneCount + 1, uniformPricing.perRunMs(),
            uniformPricing.perRunMs() / build, static_cast<long long>(longestTableBlockMs),
            static_cast<long long>(blockLimitMs), longestTableBlockMs > blockLimitMs ? ", EXCEEDED" : "");
    }
    // The scroll total needs no check of its own, since every first paint is followed by its
    // twenty steps.
    if (auditFirstPaint.runs > 0 && auditParse.runs > 0)
        std::printf(
            "audit tab, %d rows: first painted cards %.1f ms (%.1f times the bare parse of %.1f ms), a scroll step of "
            "ten pages %.2f ms; longest UI-thread block %lld ms (limit %lld%s)\n",
            auditRowCount, auditFirstPaint.perRunMs(), auditFirstPaint.perRunMs() / auditParse.perRunMs(),
            auditParse.perRunMs(), auditScroll.perRunMs(), static_cast<long long>(longestBlockMs),
            static_cast<long long>(blockLimitMs), longestBlockMs > blockLimitMs ? ", EXCEEDED" : "");
    // Going over the limit changes only the printed text; the exit code stays 0.
    return 0;
}
