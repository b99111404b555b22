// The courier page answered with 5,000 couriers: the merge of the directory with its operational summary
// and the page's first paint in milliseconds, beside the bare JSON parse of both answers; the longest time
// the UI thread went without turning meanwhile (at most 50 ms); and, for 2,000 courier ids, how many
// summary requests go out and how long the longest address is, beside the one address of all the ids.
#include "build_kind.h"
#include "core/network/laravel/apis/laravel_courier_api.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/utils/json.h"
#include "features/admin/data/models/courier_fleet.h"
#include "features/admin/presentation/providers/courier_fleet_providers.h"
#include "features/admin/presentation/screens/courier_management_screen.h"
#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/branches/presentation/providers/hub_providers.h"
#include "framework/async/wait_for_task.h"
#include "framework/state/root_container.h"
#include "framework/view/lazy_list.h"
#include "support/bench_measures.h"
#include "support/loopback_backend.h"

#include <benchmark/benchmark.h>

#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>
#include <QtWidgets/QApplication>
#include <algorithm>
#include <cstdio>

namespace {

// Four benchmarks fill the namespace-level totals and counters below, and main turns those into
// two report lines once the library has finished. The directory and the summary are built from the
// same courierId sequence, so each of the 5,000 directory rows has a summary row to be merged
// with. The page and request benchmarks talk to a loopback backend, while the merge and the bare
// parse work on the same answers held in memory. A benchmark left out by a command-line filter
// leaves its totals at zero, and main then skips the line that needs them.
constexpr int courierCount = 5000;
constexpr int summaryIds = 2000;
// Used for the report alone: a longer block prints EXCEEDED, and the program still ends with 0.
constexpr qint64 blockLimitMs = 50;

// Pads the number to 12 digits so that each id has the 36 characters of a UUID: 42 ends in
// 000000000042. The fixed length matters where address lengths are measured.
QString courierId(int i) { return u"4f9c2a1e-0b7d-4c3e-9a51-%1"_s.arg(i, 12, 10, QChar(u'0')); }

const QByteArray& directoryAnswer() {
    // Built at the first call and kept, so later calls return the same bytes without building them
    // again.
    static const QByteArray bytes = [] {
        tarvo::Json rows = tarvo::Json::array();
        // The fields vary with different periods so that states mix: every third courier is
        // online, the multiples of 41 are inactive, and the multiples of 5 have no credit limit.
        // Courier 15 is online and active with a limit of 0 and a wallet of 6 × 250.5 = 1503.
        for (int i = 0; i < courierCount; ++i)
            rows.push_back({{"id", courierId(i).toStdString()},
                            {"full_name", "مندوب " + std::to_string(i) + " Courier"},
                            {"phone", "0100" + std::to_string(1000000 + i)},
                            {"is_online", i % 3 == 0},
                            {"is_active", i % 41 != 0},
                            {"credit_limit", i % 5 ? 1500 : 0},
                            {"wallet_balance", (i % 9) * 250.5},
                            {"delivery_capacity", 35},
                            {"courier_delivery_commission", 25},
                            {"courier_partial_delivery_commission", i % 2 ? 12.5 : 0}});
        return QByteArray::fromStdString(tarvo::Json{{"data", rows}}.dump());
    }();
    return bytes;
}

// The counts come from the index and not from the id: index 100 gives 20 in custody, 2 active and
// 1 returned.
tarvo::Json summaryRow(const QString& id, int i) {
    return {
        {"courier_id", id.toStdString()}, {"custody_count", i % 40}, {"active_count", i % 7}, {"return_count", i % 3}};
}

// The summary of the ids a request names.
QByteArray summaryAnswer(const QByteArray& target) {
    // The target is still percent-encoded here. The ids are decoded before the split, so a list
    // whose commas were sent as %2C is still taken apart.
    const QUrlQuery query(QUrl::fromEncoded(target).query(QUrl::FullyEncoded));
    tarvo::Json rows = tarvo::Json::array();
    // Counts the ids within this one request, so the first id named gets the counts of index 0
    // whichever courier it is. An empty or absent list gives an empty data array.
    int i = 0;
    for (const QString& id : query.queryItemValue(u"courier_ids"_s, QUrl::FullyDecoded).split(u','))
        if (!id.isEmpty()) rows.push_back(summaryRow(id, i++));
    return QByteArray::fromStdString(tarvo::Json{{"data", rows}}.dump());
}

const QByteArray& wholeSummaryAnswer() {
    static const QByteArray bytes = [] {
        tarvo::Json rows = tarvo::Json::array();
        for (int i = 0; i < courierCount; ++i) rows.push_back(summaryRow(courierId(i), i));
        return QByteArray::fromStdString(tarvo::Json{{"data", rows}}.dump());
    }();
    return bytes;
}

// The third value is the delay before the answer, here none, so the times hold no simulated
// network wait. Paths not named here get an empty list.
tarvo::bench::LoopbackAnswer answer(const tarvo::bench::LoopbackRequest& request) {
    if (request.path == "/api/v1/couriers") return {directoryAnswer(), 200, 0};
    if (request.path == "/api/v1/couriers/ops-summary") return {summaryAnswer(request.target), 200, 0};
    return {R"({"data":[]})", 200, 0};
}

tarvo::bench::RunTotals firstPaint;
tarvo::bench::RunTotals merge;
tarvo::bench::RunTotals bareParse;
// The worst gap over all page runs, not an average.
qint64 longestBlockMs = 0;
int summaryRequests = 0;
qsizetype longestAddress = 0;
qsizetype oneAddress = 0;

void BM_CourierPageFirstPaint(benchmark::State& state) {
    tarvo::bench::LoopbackBackend backend(answer);
    const tarvo::bench::BackendOverride client(backend.baseUrl());
    // The profile and the hubs are supplied ready-made, so the page opens as an administrator's
    // without reading either from the backend.
    tarvo::ProviderScope scope{std::vector<tarvo::ProviderOverride>{
        tarvo::userProfileProvider.overrideWithValue(std::optional<tarvo::UserProfile>(
            tarvo::UserProfile{u"u1"_s, u"N"_s, tarvo::UserRole::admin, u"co1"_s, 0, std::nullopt})),
        tarvo::hubsProvider.overrideWithValue(QList<tarvo::Hub>{})}};
    tarvo::bench::timedRuns(state, firstPaint, [&] {
        // The runs share one scope. Dropping both providers makes each run load its couriers again
        // instead of painting what the run before had loaded.
        tarvo::rootContainer().invalidate(tarvo::couriersProvider);
        tarvo::rootContainer().invalidate(tarvo::courierJoinRequestsProvider);
        // Started before the screen is constructed, so a block in its constructor counts too.
        tarvo::bench::UiTurnGaps turns;
        turns.start();
        tarvo::CourierManagementScreen screen;
        screen.resize(1200, 900);
        screen.show();
        while (screen.list()->shownRows().isEmpty()) QApplication::processEvents();
        screen.repaint();  // the first cards painted
        turns.stop();
        longestBlockMs = std::max(longestBlockMs, turns.longestMs());
    });
}
BENCHMARK(BM_CourierPageFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_Merge(benchmark::State& state) {
    // Parsing and row extraction stay outside the timed part, which leaves only the merge in the
    // figure.
    const tarvo::Json directory = tarvo::Json::parse(directoryAnswer().constData());
    const tarvo::Json summary = tarvo::Json::parse(wholeSummaryAnswer().constData());
    QList<tarvo::Json> couriers(directory["data"].begin(), directory["data"].end());
    const QList<tarvo::Json> rows = tarvo::opsSummaryRowsOf(summary);
    tarvo::bench::timedRuns(state, merge,
                            [&] { benchmark::DoNotOptimize(tarvo::mergeCourierSummary(couriers, rows)); });
}
BENCHMARK(BM_Merge)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_BareParse(benchmark::State& state) {
    // The yardstick for the two ratios in main: both whole answers parsed, with nothing made of
    // the result.
    tarvo::bench::timedRuns(state, bareParse, [] {
        benchmark::DoNotOptimize(tarvo::Json::parse(directoryAnswer().constData()));
        benchmark::DoNotOptimize(tarvo::Json::parse(wholeSummaryAnswer().constData()));
    });
}
BENCHMARK(BM_BareParse)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_SummaryRequests(benchmark::State& state) {
    // Both counters are declared before the backend because its handler holds references to them
    // and they must outlive it.
    qsizetype longest = 0;
    int requests = 0;
    tarvo::bench::LoopbackBackend backend([&](const tarvo::bench::LoopbackRequest& request) {
        ++requests;
        longest = std::max(longest, request.target.size());
        return tarvo::bench::LoopbackAnswer{summaryAnswer(request.target), 200, 0};
    });
    const tarvo::bench::BackendOverride client(backend.baseUrl());
    QStringList ids;
    for (int i = 0; i < summaryIds; ++i) ids << courierId(i);
    for (auto _ : state) {
        // Reset for each iteration, so the reported figures describe one call for 2,000 ids and
        // not the sum of three.
        requests = 0;
        longest = 0;
        benchmark::DoNotOptimize(
            tarvo::waitForTask(tarvo::LaravelCourierApi(tarvo::LaravelScope::backend()).opsSummaryInChunks(ids)));
    }
    summaryRequests = requests;
    // The target already starts with the path, so adding the base address gives the full length.
    longestAddress = backend.baseUrl().size() + longest;
    // Percent-encoding turns each comma into three bytes. The 2,000 ids therefore take 2,000 × 36
    // + 1,999 × 3 = 77,997 bytes, before the base address and the path are added.
    oneAddress = (backend.baseUrl() + u"/api/v1/couriers/ops-summary?courier_ids="_s).size() +
                 ids.join(u',').toUtf8().toPercentEncoding().size();
}
BENCHMARK(BM_SummaryRequests)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    // Must come before QApplication, which picks its platform plugin when constructed; offscreen
    // needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    tarvo::bench::noteUnrepresentativeBuild();
    // All three must have run, because the line divides the page and the merge by the parse.
    if (firstPaint.runs > 0 && bareParse.runs > 0 && merge.runs > 0) {
        std::printf(
            "courier page, %d couriers: first painted cards %.1f ms (%.1f times the bare parse), the merge %.2f ms "
            "(%.2f times the parse); bare JSON parse of the directory and summary answers %.2f ms; longest "
            "UI-thread block %lld ms (limit %lld%s)\n",
            courierCount, firstPaint.perRunMs(), firstPaint.perRunMs() / bareParse.perRunMs(), merge.perRunMs(),
            merge.perRunMs() / bareParse.perRunMs(), bareParse.perRunMs(), static_cast<long long>(longestBlockMs),
            static_cast<long long>(blockLimitMs), longestBlockMs > blockLimitMs ? ", EXCEEDED" : "");
    }
    if (summaryRequests > 0)
        std::printf(
            "ops summary of %d ids: %d requests, longest address %lld bytes (limit 8192), beside one "
            "address of %lld bytes for all of them\n",
            summaryIds, summaryRequests, static_cast<long long>(longestAddress), static_cast<long long>(oneAddress));
    return 0;
}
