// Time per scrolled frame of a 10,000-row data table, as tall as its rows in a page that scrolls them, beside
// a bare QTableView of the same model scrolling itself, and the process's peak resident memory once the table
// has been open and scrolled.
#include "core/widgets/data_table/premium_data_table.h"

#include "build_kind.h"
#include "support/bench_measures.h"

#include <benchmark/benchmark.h>

#include <QtCore/QElapsedTimer>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTableView>
#include <cstdio>

namespace {

constexpr int rowCount = 10000;
constexpr int columnCount = 8;
constexpr int scrollStep = 120;

// Fills the model on the first call and returns the same one afterwards, so both views read
// identical cells. It is never deleted, so it outlives the local views that point at it.
QStandardItemModel& sharedModel() {
    static QStandardItemModel* model = [] {
        auto* m = new QStandardItemModel(rowCount, columnCount);
        for (int r = 0; r < rowCount; ++r)
            for (int c = 0; c < columnCount; ++c) m->setItem(r, c, new QStandardItem(u"شحنة %1-%2"_s.arg(r).arg(c)));
        return m;
    }();
    return *model;
}

struct Totals {
    double seconds = 0;
    long frames = 0;
    // Without frames this gives 0 instead of dividing by zero; 200 frames in 0.5 s give 0.5 * 1000
    // / 200 = 2.5 ms.
    double perFrameMs() const { return frames ? seconds * 1000.0 / frames : 0; }
};
Totals tableTotals;
Totals bareTotals;
double peakMegabytes = 0;

// One frame: move the scrollbar a step (wrapping at the end) and paint the whole widget.
void scrollFrames(benchmark::State& state, QWidget& shown, QScrollBar* bar, Totals& totals) {
    shown.resize(1200, 720);
    shown.show();
    // Paints once before the loop, so the first layout and paint stay out of the frame times.
    shown.grab();
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const int next = bar->value() + scrollStep;
        // Past the end the bar returns to the top: with a maximum of 1000, 840 moves to 960, then
        // 1080 is too far and becomes 0.
        bar->setValue(next > bar->maximum() ? 0 : next);
        // grab() renders the widget into a pixmap at once, so the painting falls inside the timed
        // span without waiting for the event loop.
        benchmark::DoNotOptimize(shown.grab());
        const double seconds = timer.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds);
        totals.seconds += seconds;
        ++totals.frames;
    }
}

void BM_DataTableScrollFrame(benchmark::State& state) {
    QScrollArea page;
    page.setWidgetResizable(true);
    // The page takes ownership of the table. Rows 0, 7, 14 and so on count as selected and a
    // toggle changes nothing, so the selection is the same in each frame.
    page.setWidget(new tarvo::PremiumDataTable(&sharedModel(), {.showCheckboxColumn = true,
                                                                .isRowSelected = [](int row) { return row % 7 == 0; },
                                                                .onRowSelectionToggled = [](int, bool) {},
                                                                .showDensityToggle = true}));
    scrollFrames(state, page, page.verticalScrollBar(), tableTotals);
    // Read while the page is still alive. The peak belongs to the whole process, so whatever ran
    // earlier is in it too.
    peakMegabytes = tarvo::bench::peakResidentMegabytes();
}

void BM_BareTableViewScrollFrame(benchmark::State& state) {
    QTableView view;
    view.setModel(&sharedModel());
    scrollFrames(state, view, view.verticalScrollBar(), bareTotals);
}

BENCHMARK(BM_BareTableViewScrollFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_DataTableScrollFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // A benchmark filter on the command line can leave either one out, and the ratio needs both.
    if (tableTotals.frames && bareTotals.frames)
        std::printf("per frame: data table %.3f ms, bare QTableView %.3f ms, ratio %.2f\n", tableTotals.perFrameMs(),
                    bareTotals.perFrameMs(), tableTotals.perFrameMs() / bareTotals.perFrameMs());
    if (peakMegabytes > 0) std::printf("peak resident memory with the data table open: %.1f MB\n", peakMegabytes);
    tarvo::bench::noteUnrepresentativeBuild();
    return 0;
}
