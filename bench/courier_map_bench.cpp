// The live courier map with 500 couriers, each moving once a second: one update (the snapshot's rows
// read with their directory names, the filters, counts and markers worked out again and handed to the
// map) and one painted frame of the map after its 500 markers moved, each beside one painted frame of the
// bare tile view of the same size, alone and with the same 500 points drawn over it with QPainter.
#include "core/widgets/map/tarvo_tile_layer.h"
#include "features/courier_tracking/data/models/courier_live_location.h"
#include "features/courier_tracking/presentation/widgets/courier_map_rules.h"
#include "features/courier_tracking/presentation/widgets/courier_map_view.h"
#include "support/bench_measures.h"

#include <benchmark/benchmark.h>

#include <QtCore/QElapsedTimer>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>
#include <cmath>
#include <cstdio>

namespace {

// Rows go from snapshot through worked, which makes markers and counts of them, to the one shared
// map view. The update benchmark times that path, and the frame benchmarks time rendering into an
// image of mapSize. All views use the same centre, zoom and size, so their frame times can be
// compared. Each benchmark adds to its own totals, and main prints ratios from pairs of them.
constexpr int courierCount = 500;
const QSize mapSize(1280, 800);

using tarvo::bench::RunTotals;
RunTotals updateTotals;
RunTotals frameTotals;
RunTotals bareFrameTotals;
RunTotals barePointsFrameTotals;

// The ids are the plain numbers 0 to 499, the same as courier_id in the snapshot, which is what
// lets names be matched to rows. Multiples of 3 get the second city, 167 of the 500, so there are
// two regions to work out.
const QList<tarvo::CourierProfileSummary>& directory() {
    static const QList<tarvo::CourierProfileSummary> entries = [] {
        QList<tarvo::CourierProfileSummary> list;
        for (int i = 0; i < courierCount; ++i)
            list << tarvo::CourierProfileSummary{QString::number(i), QStringLiteral("مندوب رقم %1").arg(i),
                                                 QStringLiteral("0100%1").arg(i), i % 3 ? QStringLiteral("القاهرة")
                                                                                        : QStringLiteral("الجيزة")};
        return list;
    }();
    return entries;
}

// The snapshot after `second` seconds: every courier a little further along its own circle.
QList<tarvo::Json> snapshot(int second) {
    QList<tarvo::Json> rows;
    // Read once, so the ages of all rows are measured from the same instant.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (int i = 0; i < courierCount; ++i) {
        // Neighbours are 0.07 radians apart on their circles and each second adds 0.01. Courier 10
        // at second 5 is at (70 + 5) × 0.01 = 0.75 radians.
        const double angle = (i * 7 + second) * 0.01;
        // The circles have a radius of 0.05 degrees and their centres form a grid of 25 by 20,
        // which the integer division i / 25 relies on. Courier 10 at second 5 has latitude 30.04 +
        // 0.034 + 0.02, about 30.094. Headings wrap at 360: courier 100 at second 2 gives 1306,
        // which becomes 226. Every tenth courier is offline, and the last-seen ages run from 0 to
        // 299 seconds.
        rows << tarvo::Json{{"courier_id", std::to_string(i)},
                            {"latitude", 30.04 + 0.05 * std::sin(angle) + (i % 25) * 0.002},
                            {"longitude", 31.23 + 0.05 * std::cos(angle) + (i / 25) * 0.002},
                            {"heading_degrees", std::fmod(i * 13.0 + second * 3, 360.0)},
                            {"speed_mps", 4.5},
                            {"is_online", i % 10 != 0},
                            {"last_seen_at", now.addSecs(-(i % 300)).toString(Qt::ISODate).toStdString()}};
    }
    return rows;
}

// Made at the first call, which has to come after main has created QApplication, since a widget
// cannot exist without it. It is never deleted, so no widget destructor runs after the application
// is gone. The update and frame benchmarks share it, along with the markers it last received.
tarvo::CourierMapView& mapView() {
    static tarvo::CourierMapView* view = [] {
        auto* v = new tarvo::CourierMapView({30.06, 31.25}, 11, {});
        v->resize(mapSize);
        return v;
    }();
    return *view;
}

// The markers cover the couriers that pass the filters, the counts cover all of them.
struct Update {
    QList<tarvo::CourierMarker> markers;
    tarvo::CourierMapCounts counts;
};

Update worked(const QList<tarvo::Json>& rows) {
    const QList<tarvo::CourierLiveLocation> couriers = tarvo::CourierLiveLocation::listFrom(rows, directory());
    // One moment serves the filter, the counts and the colours. With separate readings a courier
    // near an age limit could be counted in one state and coloured in another.
    const tarvo::LiveMoment now = tarvo::CourierLiveLocation::currentMoment();
    tarvo::CourierMapFilters filters = tarvo::withRegionIn({.status = QStringLiteral("all")},
                                                           tarvo::courierMapRegions(couriers));
    const QList<tarvo::CourierLiveLocation> visible = tarvo::visibleCouriers(couriers, filters, now);
    // Counted from the full list and not from the visible one, so filtering does not change the
    // online and stale figures.
    Update update{{}, tarvo::courierMapCounts(couriers, now)};
    update.markers.reserve(visible.size());
    // Markers keep the order of the visible list, and a courier without a heading is given 0.
    for (const tarvo::CourierLiveLocation& courier : visible)
        update.markers << tarvo::CourierMarker{{courier.latitude(), courier.longitude()},
                                               courier.courierName(),
                                               tarvo::courierMapStatusColour(tarvo::courierMapStatus(courier, now)),
                                               courier.headingDegrees().value_or(0)};
    return update;
}

void update(const QList<tarvo::Json>& rows) {
    Update next = worked(rows);
    // Taken before the markers are moved into the view, because the list's size can't be relied on
    // afterwards.
    const int visible = int(next.markers.size());
    mapView().setMarkers(std::move(next.markers));
    mapView().setCounts(next.counts.online, next.counts.stale, visible);
}

// The markers of ten seconds, each frame showing the next.
const QList<QList<tarvo::CourierMarker>>& movingMarkers() {
    static const QList<QList<tarvo::CourierMarker>> seconds = [] {
        QList<QList<tarvo::CourierMarker>> list;
        for (int second = 0; second < 10; ++second) list << worked(snapshot(second)).markers;
        return list;
    }();
    return seconds;
}

void BM_MapUpdate(benchmark::State& state) {
    // The ten snapshots are made ahead, so building the test rows is not timed. The 50 runs go
    // through them five times, stepping from second 9 back to second 0.
    QList<QList<tarvo::Json>> seconds;
    for (int second = 0; second < 10; ++second) seconds << snapshot(second);
    int second = 0;
    tarvo::bench::timedRuns(state, updateTotals, [&] { update(seconds[second++ % seconds.size()]); });
}

void BM_MapFrame(benchmark::State& state) {
    // Gives the view its counts and first markers, so this benchmark also works when the update
    // benchmark was filtered out.
    update(snapshot(0));
    movingMarkers();  // made before the timing: working them out is the update's part, not the frame's
    QImage frame(mapSize, QImage::Format_ARGB32_Premultiplied);
    // The first frame after the couriers arrived waits for their pictures, made once on pool threads: that
    // is the arrival's cost, not a frame's of couriers that move.
    mapView().render(&frame);
    // Starts at 1 because the view already shows second 0. The first timed run thus moves the
    // markers like the later ones.
    int second = 1;
    tarvo::bench::timedRuns(state, frameTotals, [&] {
        // Handing over the new positions is part of the timed frame, along with the render.
        mapView().setMarkers(movingMarkers()[second++ % movingMarkers().size()]);
        mapView().render(&frame);
        // Reading the pixels through DoNotOptimize keeps the drawing from being dropped as unused;
        // constBits does so without copying the image.
        benchmark::DoNotOptimize(frame.constBits());
    });
}

void BM_BareTileFrame(benchmark::State& state) {
    // A tile layer of its own with no markers over it. Nothing changes between runs, so this is
    // the cost of drawing the same tiles again.
    tarvo::TarvoTileLayer tiles;
    tiles.resize(mapSize);
    tiles.setView(30.06, 31.25, 11);
    QImage frame(mapSize, QImage::Format_ARGB32_Premultiplied);
    tarvo::bench::timedRuns(state, bareFrameTotals, [&] {
        tiles.render(&frame);
        benchmark::DoNotOptimize(frame.constBits());
    });
}

// The same moving points as the map's, each one picture of a badge's size copied with QPainter.
void BM_BareTileFrameWithPoints(benchmark::State& state) {
    const tarvo::GeoPoint centre{30.06, 31.25};
    constexpr int zoom = 11;
    // The radius is 34 / 2 - 2 = 15, and the pen of width 3 adds 1.5. The outline reaches 16.5 of
    // the 17 available pixels and is not cut off.
    constexpr int side = 34;
    tarvo::TarvoTileLayer tiles;
    tiles.resize(mapSize);
    tiles.setView(centre.latitude, centre.longitude, zoom);
    QPixmap point(side, side);
    point.fill(Qt::transparent);
    {
        // The inner block ends this painter before the pixmap is drawn elsewhere.
        QPainter p(&point);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::darkGreen, 3));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(side / 2.0, side / 2.0), side / 2.0 - 2, side / 2.0 - 2);
    }
    // Fills the static list now, so that the first timed run does not pay for it.
    movingMarkers();
    QImage frame(mapSize, QImage::Format_ARGB32_Premultiplied);
    int second = 1;
    tarvo::bench::timedRuns(state, barePointsFrameTotals, [&] {
        tiles.render(&frame);
        QPainter p(&frame);
        const tarvo::map_view::Projection projection(centre, zoom, mapSize);
        for (const tarvo::CourierMarker& marker : movingMarkers()[second++ % movingMarkers().size()]) {
            const QPointF at = projection.pixelOf(marker.point);
            // The bottom centre of the picture sits on the point: for a point at (100, 200) the
            // top left corner goes to (83, 166).
            p.drawPixmap((at - QPointF(side / 2.0, side)).toPoint(), point);
        }
        // The painter has to be finished before the image's pixels are read.
        p.end();
        benchmark::DoNotOptimize(frame.constBits());
    });
}

BENCHMARK(BM_MapUpdate)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_MapFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_BareTileFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_BareTileFrameWithPoints)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Each ratio needs both of its benchmarks, and a command-line filter may leave either out, so
    // the three lines are guarded separately.
    if (updateTotals.runs && bareFrameTotals.runs)
        std::printf("500 moving couriers: update %.2f ms, bare tile frame %.2f ms, ratio %.2f\n",
                    updateTotals.perRunMs(), bareFrameTotals.perRunMs(),
                    updateTotals.perRunMs() / bareFrameTotals.perRunMs());
    if (frameTotals.runs && bareFrameTotals.runs)
        std::printf("500 moving couriers: map frame %.2f ms, bare tile frame %.2f ms, ratio %.2f\n",
                    frameTotals.perRunMs(), bareFrameTotals.perRunMs(),
                    frameTotals.perRunMs() / bareFrameTotals.perRunMs());
    if (frameTotals.runs && barePointsFrameTotals.runs)
        std::printf("500 moving couriers: map frame %.2f ms, bare tile frame with 500 points %.2f ms, ratio %.2f\n",
                    frameTotals.perRunMs(), barePointsFrameTotals.perRunMs(),
                    frameTotals.perRunMs() / barePointsFrameTotals.perRunMs());
    return 0;
}
