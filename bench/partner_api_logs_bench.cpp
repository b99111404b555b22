// The partner request log answered with 5,000 rows: milliseconds from opening the log tab to its painted
// table of every row, then to the table of one key's rows after the key filter changes, and the longest
// time the UI thread went without turning meanwhile (at most 50 ms; the process's first open, which also
// sets up its fonts and styles, is told apart), beside the bare JSON parse of the same answer.
#include "build_kind.h"
#include "core/utils/json.h"
#include "features/admin/presentation/integrations/api_logs_tab.h"
#include "features/admin/presentation/integrations/api_logs_table.h"
#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "framework/state/root_container.h"
#include "support/bench_measures.h"
#include "support/loopback_backend.h"

#include <benchmark/benchmark.h>

#include <QtCore/QElapsedTimer>
#include <QtWidgets/QApplication>
#include <cstdio>

namespace {

// Must be a multiple of keyCount. The benchmark waits for exactly rowCount / keyCount rows of
// key-3, here 500; with 5,005 rows that key would have 501 and the wait would never end.
constexpr int rowCount = 5000;
constexpr int keyCount = 10;
constexpr qint64 blockLimitMs = 50;

// The remainders spread methods, codes and keys over the rows: row 13 is a POST with code 201 and
// 33 ms under key-3. Every tenth row belongs to the same key, so one key's rows are scattered
// through the answer. The bytes are built once and kept.
const QByteArray& logsAnswer() {
    static const QByteArray bytes = [] {
        const char* methods[] = {"GET", "POST", "DELETE", "PATCH"};
        const int codes[] = {200, 201, 404, 422, 500, 302};
        tarvo::Json rows = tarvo::Json::array();
        for (int i = 0; i < rowCount; ++i) {
            rows.push_back(tarvo::Json{{"id", "log-" + std::to_string(i)},
                                       {"company_id", "co1"},
                                       {"api_key_id", "key-" + std::to_string(i % keyCount)},
                                       {"method", methods[i % 4]},
                                       {"path", "/api/v1/partner/shipments/AWB-" + std::to_string(100000 + i)},
                                       {"status_code", codes[i % 6]},
                                       {"duration_ms", 20 + i % 900},
                                       {"request_id", "req_" + std::to_string(1000000 + i)},
                                       {"created_at", "2026-03-01T10:00:00Z"}});
        }
        return QByteArray::fromStdString(tarvo::Json{{"data", rows}}.dump());
    }();
    return bytes;
}

// The ids match the api_key_id values in logsAnswer, so each key offered has rows to show.
const QByteArray& keysAnswer() {
    static const QByteArray bytes = [] {
        tarvo::Json keys = tarvo::Json::array();
        for (int i = 0; i < keyCount; ++i)
            keys.push_back(tarvo::Json{{"id", "key-" + std::to_string(i)}, {"name", "Key " + std::to_string(i)}});
        return QByteArray::fromStdString(tarvo::Json{{"data", keys}}.dump());
    }();
    return bytes;
}

tarvo::bench::RunTotals allRows;
tarvo::bench::RunTotals oneKey;
tarvo::bench::RunTotals bareParse;
// -1 means that no open has been measured yet. Zero could not mark that, as it is a possible
// reading.
qint64 firstBlockMs = -1;  // the process's first open, with its one-time font and style set-up
qint64 longestBlockMs = 0;

// Until the tab's table holds `rows` rows and has been painted.
void waitForTable(tarvo::ApiLogsTab& tab, qsizetype rows) {
    while (!tab.table() || tab.table()->logs().size() != rows) QApplication::processEvents();
    // Paints at once, so the time the caller reads next includes the drawing. The loop above needs
    // the exact row count and has no time limit.
    tab.repaint();
}

// Lets the finished read wind down, untimed, so the list a change leaves is dropped and read afresh.
void settle() {
    // processEvents returns as soon as nothing is pending, so it is called again until the full
    // 100 ms have gone by.
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 100) QApplication::processEvents();
}

// Each iteration opens a new tab, times it until every row is painted, then chooses a key and
// times the smaller table. The backend, the client and the scope are shared by the iterations, so
// what the scope still holds would carry over to the next one; settle after each half gives it
// time to be let go.
void BM_ApiLogsShownThenFilteredByKey(benchmark::State& state) {
    // The key filter is not applied here: every request but the one for the keys gets the same
    // 5,000 rows. Cutting them down to 500 is the program's work and so part of the filtered time.
    tarvo::bench::LoopbackBackend backend([](const tarvo::bench::LoopbackRequest& request) {
        if (request.path.endsWith("/api-keys")) return tarvo::bench::LoopbackAnswer{keysAnswer(), 200, 0};
        return tarvo::bench::LoopbackAnswer{logsAnswer(), 200, 0};
    });
    const tarvo::bench::BackendOverride client(backend.baseUrl());
    tarvo::ProviderScope scope{std::vector<tarvo::ProviderOverride>{
        tarvo::userProfileProvider.overrideWithValue(std::optional<tarvo::UserProfile>(
            tarvo::UserProfile{u"u1"_s, u"N"_s, tarvo::UserRole::admin, u"co1"_s, 0, std::nullopt}))}};
    for (auto _ : state) {
        // Started before the tab is made, so a block during its construction counts, though the
        // shown timer starts only afterwards.
        tarvo::bench::UiTurnGaps turns;
        turns.start();
        tarvo::ApiLogsTab tab;
        tab.resize(1200, 900);
        QElapsedTimer shown;
        shown.start();
        tab.show();
        waitForTable(tab, rowCount);
        const double allMs = double(shown.nsecsElapsed()) / 1e6;
        // Left out of both times, but the gap measurement is still running, so a block while the
        // first read winds down does count.
        settle();
        QElapsedTimer filtered;
        filtered.start();
        tab.chooseKey(u"key-3"_s);
        waitForTable(tab, rowCount / keyCount);
        const double keyMs = double(filtered.nsecsElapsed()) / 1e6;
        turns.stop();
        settle();
        // The first iteration sets firstBlockMs and later ones feed the maximum. After a single
        // iteration longestBlockMs is therefore still 0.
        if (firstBlockMs < 0)
            firstBlockMs = turns.longestMs();
        else
            longestBlockMs = std::max(longestBlockMs, turns.longestMs());
        // The totals hold seconds, hence the division of the milliseconds.
        allRows.seconds += allMs / 1e3;
        ++allRows.runs;
        oneKey.seconds += keyMs / 1e3;
        ++oneKey.runs;
        // The library's own report shows both halves as one sum; main prints them apart.
        state.SetIterationTime((allMs + keyMs) / 1000.0);
    }
}
BENCHMARK(BM_ApiLogsShownThenFilteredByKey)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// Parses the same bytes the backend serves, with no network, models or widgets, as the base for
// the ratios main prints.
void BM_BareParse(benchmark::State& state) {
    tarvo::bench::timedRuns(state, bareParse,
                            [] { benchmark::DoNotOptimize(tarvo::Json::parse(logsAnswer().constData())); });
}
BENCHMARK(BM_BareParse)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
    // Set before the application object, which reads it while it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    tarvo::bench::noteUnrepresentativeBuild();
    // Both totals are divisors or numerators in the line below, so a run filtered to one benchmark
    // prints nothing here.
    if (allRows.runs > 0 && bareParse.runs > 0) {
        // EXCEEDED depends on the later opens alone; the block of the first open is printed beside
        // it but not held to the limit.
        std::printf("partner request log, %d rows: all rows read and painted %.1f ms, one key's %d rows read again "
                    "and painted %.1f ms, longest UI-thread block %lld ms (%lld ms in the first open) (limit %lld%s); bare "
                    "JSON parse of the answer %.2f ms, so showing every row costs %.1f times the parse and one key's "
                    "%.1f times\n",
                    rowCount, allRows.perRunMs(), rowCount / keyCount, oneKey.perRunMs(),
                    static_cast<long long>(longestBlockMs), static_cast<long long>(firstBlockMs), static_cast<long long>(blockLimitMs),
                    longestBlockMs > blockLimitMs ? ", EXCEEDED" : "", bareParse.perRunMs(),
                    allRows.perRunMs() / bareParse.perRunMs(), oneKey.perRunMs() / bareParse.perRunMs());
    }
    return 0;
}
