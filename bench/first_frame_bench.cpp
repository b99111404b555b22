// Time from the host's start to its first shown frame, beside a bare Qt window shown the same way.
// Both programs close themselves right after showing; the ratio is what to watch.
#include "build_kind.h"

#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <cstdio>

namespace {
double hostSeconds = 0, bareSeconds = 0;
int hostRuns = 0, bareRuns = 0;

double runOnce(const QString& program, const QString& configHome) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_CONFIG_HOME", configHome);
    env.insert("TARVO_HOST_CLOSE_AFTER_SHOW_MS", "0");
    process.setProcessEnvironment(env);
    QElapsedTimer timer;
    timer.start();
    process.start(program, {});
    process.waitForFinished(60000);
    return timer.nsecsElapsed() / 1e9;
}

// Both programs in turn within each iteration, so a busy machine slows both alike and the ratio holds.
void BM_HostBesideBareWindowToFirstFrame(benchmark::State& state) {
    QTemporaryDir config;
    for (auto _ : state) {
        bareSeconds += runOnce(BARE_WINDOW_BINARY, config.path());
        ++bareRuns;
        const double seconds = runOnce(TARVO_HOST_BINARY, config.path());
        state.SetIterationTime(seconds);
        hostSeconds += seconds;
        ++hostRuns;
    }
}

BENCHMARK(BM_HostBesideBareWindowToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (hostRuns > 0 && bareRuns > 0)
        std::printf("host / bare window, time to first frame: %.2f\n",
                    (hostSeconds / hostRuns) / (bareSeconds / bareRuns));
    tarvo::bench::noteUnrepresentativeBuild();
    return 0;
}
