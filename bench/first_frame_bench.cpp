// Time from the host's start to its first shown frame, beside a bare Qt window shown the same way.
// Both programs announce the shown window on standard output and close right after; the ratio to the
// first frame is what to watch, the whole run (closing included) is printed beside it.
#include "build_kind.h"

#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Totals {
    double firstFrame = 0;  // from the start to "shown" on standard output
    double wholeRun = 0;    // from the start to the end of the process, closing included
    int runs = 0;
    std::vector<double> firstFrames;
    double meanFirstFrame() const { return firstFrame / runs; }
    double meanWholeRun() const { return wholeRun / runs; }
    // A shared machine now and then stalls one run for tens of milliseconds; the median sees past it.
    double medianFirstFrame() const {
        std::vector<double> sorted = firstFrames;
        std::sort(sorted.begin(), sorted.end());
        const std::size_t n = sorted.size();
        return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    }
};
Totals host, bare;

// Returns the seconds to the program's first shown frame and adds both times to `totals`.
double runOnce(const QString& program, const QString& configHome, Totals& totals) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_CONFIG_HOME", configHome);
    env.insert("TARVO_HOST_CLOSE_AFTER_SHOW_MS", "0");
    process.setProcessEnvironment(env);
    QElapsedTimer timer;
    timer.start();
    process.start(program, {});
    QByteArray output;
    double shown = -1;
    while (shown < 0 && process.waitForReadyRead(60000)) {
        output += process.readAllStandardOutput();
        if (output.contains("shown")) shown = timer.nsecsElapsed() / 1e9;
    }
    process.waitForFinished(60000);
    const double whole = timer.nsecsElapsed() / 1e9;
    if (shown < 0) shown = whole;  // never announced: counts as the whole run
    totals.firstFrame += shown;
    totals.firstFrames.push_back(shown);
    totals.wholeRun += whole;
    ++totals.runs;
    return shown;
}

// Both programs in turn within each iteration, so a busy machine slows both alike and the ratio holds.
void BM_HostBesideBareWindowToFirstFrame(benchmark::State& state) {
    QTemporaryDir config;
    for (auto _ : state) {
        runOnce(BARE_WINDOW_BINARY, config.path(), bare);
        state.SetIterationTime(runOnce(TARVO_HOST_BINARY, config.path(), host));
    }
}

BENCHMARK(BM_HostBesideBareWindowToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (host.runs > 0 && bare.runs > 0) {
        std::printf("to the first frame: host %.1f ms, bare window %.1f ms, host / bare %.2f\n",
                    host.meanFirstFrame() * 1e3, bare.meanFirstFrame() * 1e3,
                    host.meanFirstFrame() / bare.meanFirstFrame());
        std::printf("to the first frame, medians: host %.1f ms, bare window %.1f ms, host / bare %.2f\n",
                    host.medianFirstFrame() * 1e3, bare.medianFirstFrame() * 1e3,
                    host.medianFirstFrame() / bare.medianFirstFrame());
        std::printf("whole run, closing included: host %.1f ms, bare window %.1f ms, host / bare %.2f\n",
                    host.meanWholeRun() * 1e3, bare.meanWholeRun() * 1e3, host.meanWholeRun() / bare.meanWholeRun());
    }
    tarvo::bench::noteUnrepresentativeBuild();
    return 0;
}
