// The courier workspace opened over a loopback backend whose active list answers 200 and then 1,000
// rows to the page of 200 it asks for: the longest time the UI thread went without turning from the
// opening to the drawn list, the cards drawn, and the process's peak resident memory after each; beside
// the bare JSON parse of the same answer.
#include "build_kind.h"
#include "core/providers/preference_store_provider.h"
#include "core/services/preference_store.h"
#include "core/utils/outside_json.h"
#include "features/auth/data/models/auth_user.h"
#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/courier/data/services/courier_location_source.h"
#include "features/courier/presentation/providers/courier_ordering_providers.h"
#include "features/courier/presentation/screens/courier_dashboard_screen.h"
#include "features/shipment/data/services/courier_active_cache.h"
#include "features/shipment/presentation/providers/courier_active_providers.h"
#include "framework/state/root_container.h"
#include "support/bench_measures.h"
#include "support/courier_active_answer.h"
#include "support/loopback_backend.h"

#include <benchmark/benchmark.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QMap>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <cstdio>

namespace {

// Opens the courier dashboard screen once for each row count and times the parse of the very same
// bytes, which this function generates once per count and keeps. The opening runs with its user,
// profile, store, cache and position source overridden, and the list itself comes from a loopback
// backend. Both benchmarks file their results under the row count, in opened and parses, and main
// joins the two maps by that key.
const QByteArray& answerOf(int rows) {
    static QMap<int, QByteArray> answers;
    if (!answers.contains(rows)) answers.insert(rows, tarvo::bench::courierActiveAnswer(rows));
    return answers[rows];
}

// The row count is fixed by the benchmark and not by the page size in the request, which is how
// 1,000 rows can reach a page of 200. Paths not named here get a default answer.
tarvo::bench::LoopbackAnswer workspaceAnswer(const tarvo::bench::LoopbackRequest& request, int rows) {
    if (request.path == "/api/v1/shipments") return {answerOf(rows)};
    if (request.path == "/api/v1/me") return {R"({"id":"u1","email":"u1@x.io","profile":{"role":"courier"}})"};
    return {};
}

// The courier's position is never found: the list keeps its base order.
class NoPosition : public tarvo::CourierLocationSource {
public:
    // Finishes without waiting and reports the failure as a value, so no position search adds to
    // the opening time.
    QCoro::Task<tarvo::CourierLocationResult> currentPositionIfPermitted() override {
        co_return tarvo::CourierLocationResult::failed(tarvo::CourierLocationIssue::unavailable);
    }
};

// The figures of one row count. The struct is written once per benchmark call, after the loop, so
// with several iterations the last would be kept.
struct Opened {
    qint64 longestBlockMs = 0;
    double seconds = 0;
    // What the provider holds after the load, kept apart from the card widgets found on the
    // screen. The two differ when not every row has a card.
    qsizetype rowsKept = 0;
    qsizetype cards = 0;
    double peakMegabytes = 0;
};
// A QMap is walked in key order, so the report for 200 rows comes before the one for 1,000.
QMap<int, Opened> opened;
QMap<int, tarvo::bench::RunTotals> parses;

void BM_ParseAnswer(benchmark::State& state) {
    const QByteArray& bytes = answerOf(int(state.range(0)));
    // The index operator creates the totals for this row count on first use.
    tarvo::bench::timedRuns(state, parses[int(state.range(0))],
                            [&] { benchmark::DoNotOptimize(tarvo::parseOutsideJson(bytes)); });
}

// Opening the workspace until its list is drawn.
void BM_OpenWorkspace(benchmark::State& state) {
    const int rows = int(state.range(0));
    tarvo::bench::LoopbackBackend backend([rows](const auto& request) { return workspaceAnswer(request, rows); });
    const tarvo::bench::BackendOverride client(backend.baseUrl());
    // Declared before the store, so the store is closed before its directory is removed. A fresh
    // directory also means no device copy from an earlier row count is found.
    QTemporaryDir dir;
    tarvo::PreferenceStore store(dir.filePath(u"prefs.sqlite"_s));
    tarvo::UserProfile courier{u"u1"_s, u"N"_s, tarvo::UserRole::courier, u"co1"_s, 0, std::nullopt};
    tarvo::ProviderScope scope{std::vector<tarvo::ProviderOverride>{
        tarvo::currentUserProvider.overrideWithValue(std::optional(tarvo::AuthUser{.id = u"u1"_s})),
        tarvo::userProfileProvider.overrideWithValue(std::optional(courier)),
        tarvo::preferenceStoreProvider.overrideWithValue(&store),
        tarvo::courierActiveCacheProvider.overrideWithValue(
            std::make_shared<const tarvo::CourierActiveCache>(store, [] { return QDateTime::currentDateTime(); })),
        tarvo::courierLocationSourceProvider.overrideWithValue(std::make_shared<NoPosition>())}};
    Opened result;
    for (auto _ : state) {
        tarvo::bench::UiTurnGaps turns;
        QElapsedTimer timer;
        // Both clocks start before the screen is constructed, so its constructor counts towards
        // the time and the longest block.
        timer.start();
        turns.start();
        tarvo::CourierDashboardScreen screen;
        screen.resize(420, 860);
        screen.show();
        // Checked between short turns of the event loop for at most 600,000 ms, ten minutes; after
        // that the benchmark is marked as failed.
        const auto loaded = [&] { return scope.container().read(tarvo::courierActiveShipmentsProvider).hasValue(); };
        while (!loaded() && timer.elapsed() < 600'000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // These 200 ms are inside the measured time, so the seconds reported are never below 0.2.
        QElapsedTimer settle;  // the turns after the answer that draw the list
        settle.start();
        while (settle.elapsed() < 200) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // Grabbing renders the whole screen at once, so the drawing falls within both
        // measurements.
        benchmark::DoNotOptimize(screen.grab());
        result.seconds = timer.nsecsElapsed() / 1e9;
        turns.stop();
        if (!loaded()) state.SkipWithError("the active list never arrived");
        result.longestBlockMs = turns.longestMs();
        result.rowsKept = scope.container().read(tarvo::courierActiveShipmentsProvider).value().size();
        result.cards = screen.findChildren<QWidget*>(u"courier-shipment-card"_s).size();
        state.SetIterationTime(result.seconds);
    }
    // A peak of the whole process, so it also holds what earlier benchmarks used.
    result.peakMegabytes = tarvo::bench::peakResidentMegabytes();
    opened.insert(rows, result);
}

// The smaller answer first: the peak memory only grows.
BENCHMARK(BM_ParseAnswer)->Arg(200)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
// One iteration, because scope and store are made outside the loop: a second one could start from
// what the first had loaded.
BENCHMARK(BM_OpenWorkspace)->Arg(200)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    tarvo::bench::noteUnrepresentativeBuild();
    for (auto row = opened.cbegin(); row != opened.cend(); ++row) {
        const Opened& o = row.value();
        // A row count whose parse was filtered out yields empty totals, and the test below then
        // prints a ratio of 0.0. A block of 120 ms beside a parse of 8 ms gives 15.0.
        const double parseMs = parses.value(row.key()).perRunMs();
        std::printf(
            "courier workspace, %d rows answered to a page of 200: %lld rows kept, %lld cards, opened in "
            "%.2f s, longest UI-thread block %lld ms, peak memory %.0f MB; bare JSON parse %.2f ms, "
            "block to parse ratio %.1f\n",
            row.key(), static_cast<long long>(o.rowsKept), static_cast<long long>(o.cards), o.seconds,
            static_cast<long long>(o.longestBlockMs), o.peakMegabytes, parseMs,
            parseMs > 0 ? double(o.longestBlockMs) / parseMs : 0.0);
    }
    return 0;
}
