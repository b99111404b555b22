// The partner API documentation page: milliseconds from making the page to its whole document laid out and
// painted at 1280 wide (its sections are made, measured and shown a turn each), then for one keystroke in
// the endpoint filter to its painted cards, the keystroke as a share of the page's full build in the same
// run, and the longest time the UI thread went without turning meanwhile (at most 50 ms; the process's
// first open, which also sets up its fonts and styles, is told apart).
#include "build_kind.h"
#include "features/developer_portal/presentation/sections/api_reference_section.h"
#include "features/developer_portal/presentation/screens/developer_documentation_view.h"
#include "support/bench_measures.h"

#include <benchmark/benchmark.h>

#include <QtCore/QElapsedTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <cstdio>

namespace {

constexpr qint64 blockLimitMs = 50;

tarvo::bench::RunTotals pageBuilt;
tarvo::bench::RunTotals keystroke;
qint64 firstBlockMs = -1;
qint64 longestBlockMs = 0;

void settle() {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 100) QApplication::processEvents();
}

void BM_DocsPageOpenedThenFiltered(benchmark::State& state) {
    int round = 0;
    for (auto _ : state) {
        tarvo::bench::UiTurnGaps turns;
        turns.start();
        QElapsedTimer opened;
        opened.start();
        auto page = std::make_unique<tarvo::DeveloperDocumentationView>();
        page->resize(1280, 900);
        page->show();
        while (!page->isComplete()) QApplication::processEvents();
        QApplication::processEvents();
        page->repaint();
        const double openMs = double(opened.nsecsElapsed()) / 1e6;
        settle();
        QLineEdit* filter = page->findChild<tarvo::ApiReferenceSection*>()->filterField();
        QElapsedTimer typed;
        typed.start();
        filter->setText(round++ % 2 ? u"q"_s : u"c"_s);
        QApplication::processEvents();
        page->repaint();
        const double keyMs = double(typed.nsecsElapsed()) / 1e6;
        turns.stop();
        settle();
        if (firstBlockMs < 0)
            firstBlockMs = turns.longestMs();
        else
            longestBlockMs = std::max(longestBlockMs, turns.longestMs());
        pageBuilt.seconds += openMs / 1e3;
        ++pageBuilt.runs;
        keystroke.seconds += keyMs / 1e3;
        ++keystroke.runs;
        state.SetIterationTime((openMs + keyMs) / 1000.0);
        page.reset();
        settle();
    }
}
BENCHMARK(BM_DocsPageOpenedThenFiltered)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    tarvo::bench::noteUnrepresentativeBuild();
    if (pageBuilt.runs > 0)
        std::printf("developer documentation page at 1280 wide: built and painted %.1f ms, one filter keystroke to its "
                    "painted cards %.1f ms (%.2f of the full build), longest UI-thread block %lld ms (%lld ms in the "
                    "first open) (limit %lld%s)\n",
                    pageBuilt.perRunMs(), keystroke.perRunMs(), keystroke.perRunMs() / pageBuilt.perRunMs(),
                    static_cast<long long>(longestBlockMs), static_cast<long long>(firstBlockMs),
                    static_cast<long long>(blockLimitMs), longestBlockMs > blockLimitMs ? ", EXCEEDED" : "");
    return 0;
}
