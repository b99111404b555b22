#pragma once

// What the benchmarks measure besides Google Benchmark's own times: the timed part of each round summed
// for the ratios printed after the run, the longest block of the UI thread, the peak resident memory.
#include <benchmark/benchmark.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>
#include <algorithm>
#include <functional>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

namespace tarvo::bench {

struct RunTotals {
    double seconds = 0;
    long runs = 0;
    double perRunMs() const { return runs ? seconds * 1e3 / double(runs) : 0; }
};

// Times `work` once a round, as the round's manual time, and adds it to `totals`.
template <typename Work>
void timedRuns(benchmark::State& state, RunTotals& totals, Work&& work) {
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        work();
        const double seconds = timer.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds);
        totals.seconds += seconds;
        ++totals.runs;
    }
}

// A fine timer on the UI thread while started: the longest gap between its turns is the longest time the
// thread was kept from its events. `eachTurn`, when given, sees every gap instead.
class UiTurnGaps {
public:
    explicit UiTurnGaps(std::function<void(qint64 gapMs)> eachTurn = {}) : eachTurn_(std::move(eachTurn)) {
        turns_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&turns_, &QTimer::timeout, [this] {
            const qint64 gap = sinceTurn_.restart();
            longestMs_ = std::max(longestMs_, gap);
            if (eachTurn_) eachTurn_(gap);
        });
    }
    void start() {
        sinceTurn_.start();
        turns_.start(1);
    }
    void stop() { turns_.stop(); }
    qint64 longestMs() const { return longestMs_; }

private:
    std::function<void(qint64)> eachTurn_;
    QTimer turns_;
    QElapsedTimer sinceTurn_;
    qint64 longestMs_ = 0;
};

// The most memory the process has held so far; none where the system does not tell.
inline double peakResidentMegabytes() {
#ifdef Q_OS_UNIX
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) == 0) return usage.ru_maxrss / 1024.0;  // kilobytes on Linux
#endif
    return 0;
}

}  // namespace tarvo::bench
