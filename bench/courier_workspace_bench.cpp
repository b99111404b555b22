// The courier workspace's two repeating costs, each beside the bare JSON parse of the same 200-shipment
// answer of the active list: the list ordered again when the courier's position changes (the base order,
// the distances and the distance order, and the next stop's distance text), and one 30-second tick's
// reload (the parse, the page's records and the device copy written to the store).
#include "core/services/preference_store.h"
#include "core/utils/outside_json.h"
#include "features/courier/data/services/courier_route_ordering.h"
#include "features/shipment/data/models/shipment_page.h"
#include "features/shipment/data/services/courier_active_cache.h"
#include "framework/async/wait_for_task.h"
#include "support/bench_measures.h"
#include "support/courier_active_answer.h"

#include <benchmark/benchmark.h>

#include <QtCore/QByteArray>
#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QTemporaryDir>
#include <cstdio>
#include <memory>

namespace {

constexpr int rowCount = 200;

const QByteArray& activeAnswer() {
    static const QByteArray bytes = tarvo::bench::courierActiveAnswer(rowCount);
    return bytes;
}

const QList<tarvo::Shipment>& activeList() {
    static const QList<tarvo::Shipment> list =
        tarvo::ShipmentPage::fromRestAnswer(*tarvo::parseOutsideJson(activeAnswer()), 1, rowCount).rows;
    return list;
}

using tarvo::bench::RunTotals;
RunTotals parseTotals;
RunTotals orderingTotals;
RunTotals tickTotals;

void BM_ParseActiveAnswer(benchmark::State& state) {
    tarvo::bench::timedRuns(state, parseTotals, [] { benchmark::DoNotOptimize(tarvo::parseOutsideJson(activeAnswer())); });
}

// A new position: everything the workspace works out again before it draws the list.
void BM_OrderOnPositionChange(benchmark::State& state) {
    const QList<tarvo::Shipment>& list = activeList();
    int move = 0;
    tarvo::bench::timedRuns(state, orderingTotals, [&] {
        const tarvo::CourierPosition position{30.05 + (move % 50) / 1000.0, 31.2 + (move % 30) / 1000.0};
        ++move;
        const QList<tarvo::Shipment> sorted = tarvo::sortByRoutePriority(list);
        const QList<tarvo::Shipment> ordered = tarvo::orderShipmentsByDistance(sorted, position);
        if (const std::optional<double> meters = tarvo::shipmentDistanceMeters(ordered.first(), position))
            benchmark::DoNotOptimize(tarvo::formatCourierDistance(*meters));
        benchmark::DoNotOptimize(ordered);
    });
}

// The tick's reload as the active list runs it: the answer read into the page, then the device copy
// written before the list is delivered.
void BM_TickReloadWithDeviceCopy(benchmark::State& state) {
    QTemporaryDir dir;
    tarvo::PreferenceStore store(dir.filePath(QStringLiteral("prefs.sqlite")));
    const tarvo::CourierActiveCache cache(store, [] { return QDateTime::currentDateTime(); });
    tarvo::bench::timedRuns(state, tickTotals, [&] {
        tarvo::ShipmentPage page =
            tarvo::ShipmentPage::fromRestAnswer(*tarvo::parseOutsideJson(activeAnswer()), 1, rowCount);
        tarvo::waitForTask(cache.save(QStringLiteral("u1"), page.rows));
        benchmark::DoNotOptimize(page);
    });
}

BENCHMARK(BM_ParseActiveAnswer)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(BM_OrderOnPositionChange)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(BM_TickReloadWithDeviceCopy)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (parseTotals.runs && orderingTotals.runs)
        std::printf("200 active shipments: JSON parse %.2f ms, ordering on a new position %.2f ms, ratio %.2f\n",
                    parseTotals.perRunMs(), orderingTotals.perRunMs(),
                    orderingTotals.perRunMs() / parseTotals.perRunMs());
    if (parseTotals.runs && tickTotals.runs)
        std::printf("200 active shipments: JSON parse %.2f ms, tick reload with its device copy %.2f ms, ratio %.2f\n",
                    parseTotals.perRunMs(), tickTotals.perRunMs(),
                    tickTotals.perRunMs() / parseTotals.perRunMs());
    return 0;
}
