// The time to queue one offline action, and the longest stretch the window's thread was kept from its
// events meanwhile, with 10 and with 500 actions already queued (each with a 40 KB proof photo, as a
// courier's delivery records carry). Appending writes the new action alone, so the two times should be
// about the same: the closing lines print both and their ratio. The middle time of the rounds is printed,
// as a round that meets the store's periodic checkpoint, or a disk busy with other work, would sway a mean.
#include "build_kind.h"
#include "core/services/offline_service.h"
#include "core/services/preference_store.h"
#include "framework/async/wait_for_task.h"

#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {

tarvo::Json deliveryRecord(int index) {
    const std::string n = std::to_string(index);
    return tarvo::Json{{"type", "record_courier_delivery"},
                       {"payload",
                        {{"shipmentId", "s-" + n},
                         {"idempotencyKey", "k-" + n},
                         {"status", "delivered"},
                         {"photoBase64", std::string(40'000, 'A')}}}};
}

struct QueueTotals {
    std::vector<double> seconds;  // one per round
    qint64 longestBlockMs = 0;

    double middleSeconds() const {
        std::vector<double> sorted = seconds;
        std::sort(sorted.begin(), sorted.end());
        return sorted[sorted.size() / 2];
    }
};
std::map<int, QueueTotals> queueTotals;

void BM_QueueOneAction(benchmark::State& state) {
    const int alreadyQueued = int(state.range(0));
    QTemporaryDir folder;
    tarvo::PreferenceStore store(folder.filePath(u"prefs.sqlite"_s));
    const tarvo::OfflineService queue(store, [] { return QDateTime::currentDateTime(); });
    for (int i = 0; i < alreadyQueued; ++i) tarvo::waitForTask(queue.cacheAction(deliveryRecord(i)));
    QueueTotals& totals = queueTotals[alreadyQueued];
    for (auto _ : state) {
        QElapsedTimer sinceTurn;
        QTimer turns;
        turns.setTimerType(Qt::PreciseTimer);
        QObject::connect(&turns, &QTimer::timeout,
                         [&] { totals.longestBlockMs = std::max(totals.longestBlockMs, sinceTurn.restart()); });
        QElapsedTimer timer;
        timer.start();
        sinceTurn.start();
        turns.start(1);
        const QString id = tarvo::waitForTask(queue.cacheAction(deliveryRecord(-1)));
        const double seconds = timer.nsecsElapsed() / 1e9;
        turns.stop();
        state.SetIterationTime(seconds);
        totals.seconds.push_back(seconds);
        // Taken out again, untimed, so every round starts from the same queue.
        tarvo::waitForTask(queue.removeActionById(id));
    }
}

BENCHMARK(BM_QueueOneAction)->Arg(10)->Arg(500)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    tarvo::bench::noteUnrepresentativeBuild();
    for (const auto& [queued, totals] : queueTotals)
        if (!totals.seconds.empty())
            std::printf("queueing one action with %d queued: %.2f ms, the window's thread waited at most %lld ms\n",
                        queued, totals.middleSeconds() * 1e3, static_cast<long long>(totals.longestBlockMs));
    const auto few = queueTotals.find(10);
    const auto many = queueTotals.find(500);
    if (few != queueTotals.end() && many != queueTotals.end() && !few->second.seconds.empty() &&
        !many->second.seconds.empty())
        std::printf("500 queued against 10 queued: %.2f times as long\n",
                    many->second.middleSeconds() / few->second.middleSeconds());
    return 0;
}
