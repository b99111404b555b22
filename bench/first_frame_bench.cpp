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

void measure(benchmark::State& state, const char* program, double& total, int& runs) {
    QTemporaryDir config;
    for (auto _ : state) {
        const double seconds = runOnce(program, config.path());
        state.SetIterationTime(seconds);
        total += seconds;
        ++runs;
    }
}

void BM_HostToFirstFrame(benchmark::State& state) { measure(state, TARVO_HOST_BINARY, hostSeconds, hostRuns); }
void BM_BareWindowToFirstFrame(benchmark::State& state) {
    measure(state, BARE_WINDOW_BINARY, bareSeconds, bareRuns);
}
BENCHMARK(BM_BareWindowToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_HostToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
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
