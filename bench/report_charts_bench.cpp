// The report charts and the loading placeholder: a trend chart of 365 days, its layout alone and its
// layout with one repaint, in milliseconds beside the same for 30 days; a hit test for every pointer move
// over the 365-day chart, a bar chart and a donut; and a page of placeholders left idle for 5 seconds
// with its pulse running, its process CPU time beside that of an empty page, with the longest time the
// UI thread went without turning (at most 50 ms).
#include "build_kind.h"
#include "features/admin/presentation/widgets/charts/bar_chart_layout.h"
#include "features/admin/presentation/widgets/charts/donut_chart_layout.h"
#include "features/admin/presentation/widgets/charts/report_trend_chart.h"
#include "features/admin/presentation/widgets/report_skeleton.h"
#include "framework/platform/platform_registrar.h"
#include "framework/view/layout_builder.h"
#include "support/bench_measures.h"

#include <benchmark/benchmark.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>

namespace {

using namespace tarvo;

constexpr int chartWidth = 900;
constexpr int idleMs = 5000;
constexpr qint64 blockLimitMs = 50;

TrendChartData trendOf(int days) {
    TrendChartData data;
    const QDate first(2024, 1, 1);
    for (int i = 0; i < days; ++i) {
        const QDate day = first.addDays(i);
        data.labels << day.toString(u"MM/dd"_s);
        data.fullLabels << day.toString(Qt::ISODate);
    }
    const quint32 colours[] = {0xFF2563EB, 0xFF10B981, 0xFFF59E0B};
    for (int s = 0; s < 3; ++s) {
        ChartSeries series{u"Series %1"_s.arg(s), colours[s], {}};
        for (int i = 0; i < days; ++i) series.values << double((i * 37 + s * 11) % 97 + 3 * s);
        data.series << series;
    }
    return data;
}

qreal axisWidth(const QString& text) { return 6.5 * text.size(); }

std::map<std::string, double> perRunMs;

void BM_TrendLayout(benchmark::State& state) {
    const TrendChartData data = trendOf(int(state.range(0)));
    bench::RunTotals totals;
    bench::timedRuns(state, totals, [&] {
        benchmark::DoNotOptimize(layOutTrendChart(data, chartWidth, true, axisWidth, 13));
    });
    perRunMs["layout " + std::to_string(state.range(0))] = totals.perRunMs();
}
BENCHMARK(BM_TrendLayout)->Arg(30)->Arg(365)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_TrendLayoutAndRepaint(benchmark::State& state) {
    TrendChartPlot plot(trendOf(int(state.range(0))));
    plot.setLayoutDirection(Qt::RightToLeft);
    plot.resize(chartWidth, 220);
    QImage canvas(plot.size(), QImage::Format_ARGB32_Premultiplied);
    int width = chartWidth;
    bench::RunTotals totals;
    bench::timedRuns(state, totals, [&] {
        width = width == chartWidth ? chartWidth - 1 : chartWidth;  // a new width lays the chart out again
        plot.resize(width, 220);
        QPainter painter(&canvas);
        plot.render(&painter);
    });
    perRunMs["layout and repaint " + std::to_string(state.range(0))] = totals.perRunMs();
}
BENCHMARK(BM_TrendLayoutAndRepaint)->Arg(30)->Arg(365)->UseManualTime()->Unit(benchmark::kMillisecond);

// The pointer moving along the 365-day chart: each move over another day repaints it with that day's
// marks and tooltip over the drawn plot.
void BM_TrendHoverRepaint(benchmark::State& state) {
    TrendChartPlot plot(trendOf(365));
    plot.resize(chartWidth, 220);
    plot.show();
    QImage canvas(plot.size(), QImage::Format_ARGB32_Premultiplied);
    {
        QPainter first(&canvas);
        plot.render(&first);
    }
    const QList<QPointF> points = plot.chartLayout().lines[0].points;
    qsizetype next = 0;
    bench::RunTotals totals;
    bench::timedRuns(state, totals, [&] {
        QMouseEvent move(QEvent::MouseMove, points[next], points[next], Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&plot, &move);
        next = (next + 7) % points.size();
        QPainter painter(&canvas);
        plot.render(&painter);
    });
    perRunMs["hover repaint 365"] = totals.perRunMs();
}
BENCHMARK(BM_TrendHoverRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);

// One hit test per pixel the pointer crosses, left to right.
void BM_HitTestPerPointerMove(benchmark::State& state) {
    const TrendChartLayout trend = layOutTrendChart(trendOf(365), chartWidth, false, axisWidth, 13);
    BarChartData bars{{}, {{u"New"_s, 1, {}}, {u"Delivered"_s, 2, {}}}, ChartValueKind::count, 8};
    for (int i = 0; i < 8; ++i) {
        bars.labels << u"Zone %1"_s.arg(i);
        bars.series[0].values << 10.0 * (i + 1);
        bars.series[1].values << 7.0 * (i + 1);
    }
    const BarChartLayout bar = layOutBarChart(bars, chartWidth, false, axisWidth, 13);
    const QList<ChartSlice> slices{{u"a"_s, 5, 1}, {u"b"_s, 3, 2}, {u"c"_s, 2, 3}, {u"d"_s, 1, 4}, {u"e"_s, 1, 5}};
    const QList<DonutSection> ring = layOutDonut(slices, std::nullopt, 176);
    long moves = 0;
    bench::RunTotals totals;
    bench::timedRuns(state, totals, [&] {
        for (int x = 0; x < chartWidth; ++x) {
            const QPointF at(x, 100);
            benchmark::DoNotOptimize(trend.hitPosition(at));
            benchmark::DoNotOptimize(bar.hitTest(at));
            benchmark::DoNotOptimize(donutSliceAt(ring, QPointF(x % 176, 60), 176));
            ++moves;
        }
    });
    state.counters["ns_per_move"] = benchmark::Counter(double(moves), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    perRunMs["hit tests of 900 moves"] = totals.perRunMs();
}
BENCHMARK(BM_HitTestPerPointerMove)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The desktop allows motion, whatever the platform the benchmark runs on says.
class MotionAllowed : public MotionSettingsPlugin {
public:
    bool isAvailable() const override { return true; }
};

double processCpuSeconds() { return double(std::clock()) / CLOCKS_PER_SEC; }

std::map<std::string, double> idleCpu;
qint64 longestIdleGap = 0;

// Turns the event loop, waiting for events as the application does, for that long.
void runLoopFor(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// The page left alone for 5 s: the process CPU it costs, then, watched by a 1 ms timer (which costs CPU
// of its own), the longest time the UI thread went without turning.
void idleFor(const char* name, QWidget* page, benchmark::State& state) {
    page->resize(1100, 900);
    page->show();
    runLoopFor(200);
    for (auto _ : state) {
        const double cpuBefore = processCpuSeconds();
        runLoopFor(idleMs);
        const double cpu = processCpuSeconds() - cpuBefore;
        state.SetIterationTime(cpu);
        idleCpu[name] = cpu;
        bench::UiTurnGaps gaps;
        gaps.start();
        runLoopFor(idleMs);
        gaps.stop();
        longestIdleGap = std::max(longestIdleGap, gaps.longestMs());
        state.counters["longest_gap_ms"] = double(gaps.longestMs());
    }
}

void BM_IdleEmptyPage(benchmark::State& state) {
    auto page = std::make_unique<QWidget>();
    idleFor("empty page", page.get(), state);
}
BENCHMARK(BM_IdleEmptyPage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_IdleSkeletonPage(benchmark::State& state) {
    platformRegistrar().registerMotionSettings(std::make_shared<MotionAllowed>());
    ReportLoadingSkeleton::Options options = ReportLoadingSkeleton::dailyReport();
    options.showTabs = true;
    auto page = std::make_unique<ReportLoadingSkeleton>(options);
    idleFor("skeleton page", page.get(), state);
    if (!page->pulse()->isRunning()) std::printf("note: the pulse did not run\n");
}
BENCHMARK(BM_IdleSkeletonPage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const auto ratio = [](double a, double b) { return b > 0 ? a / b : 0; };
    std::printf("trend layout: 365 days %.3f ms, 30 days %.3f ms (%.1fx)\n", perRunMs["layout 365"], perRunMs["layout 30"],
                ratio(perRunMs["layout 365"], perRunMs["layout 30"]));
    std::printf("trend layout and one repaint: 365 days %.2f ms, 30 days %.2f ms (%.1fx)\n",
                perRunMs["layout and repaint 365"], perRunMs["layout and repaint 30"],
                ratio(perRunMs["layout and repaint 365"], perRunMs["layout and repaint 30"]));
    std::printf("a hover repaint of the 365-day chart: %.2f ms\n", perRunMs["hover repaint 365"]);
    std::printf("hit tests, trend + bars + donut: %.4f ms for 900 pointer moves\n", perRunMs["hit tests of 900 moves"]);
    std::printf("idle 5 s, process CPU: skeleton page %.0f ms (%.1f %% of one core), empty page %.0f ms\n",
                idleCpu["skeleton page"] * 1e3, idleCpu["skeleton page"] * 100 / (idleMs / 1e3), idleCpu["empty page"] * 1e3);
    std::printf("longest UI-thread gap while idle: %lld ms (goal at most %lld ms)\n", (long long)longestIdleGap,
                (long long)blockLimitMs);
    tarvo::bench::noteUnrepresentativeBuild();
    return 0;
}
