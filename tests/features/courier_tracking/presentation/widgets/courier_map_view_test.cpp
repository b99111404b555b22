/*
 * Drives a shown courier map with tiles supplied by the test, then judges it by counted paint
 * events and by the pixels of grabbed frames. Tests choose marker places in pixels, the fixture
 * converts them to geographic points, and the map projects them back when it draws. Paint counts
 * need the event loop to run after new markers are set, and must be read before a grab, because a
 * grab sends paint events as well. Several tests compare the map with a reference picture, drawn
 * by a second view or by the test itself.
 */
#include "core/theme/app_palette.h"
#include "core/widgets/map/tarvo_tile_layer.h"
#include "features/courier_tracking/presentation/widgets/courier_map_view.h"
#include "features/courier_tracking/presentation/widgets/courier_marker_sprites.h"
#include "support/map/instant_tiles.h"
#include "support/scoped_fake_platform.h"
#include "support/map/scoped_tiles_offline.h"
#include "support/view_helpers.h"
#include "support/wait_until.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSemaphore>
#include <QtCore/QThreadPool>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <functional>
#include <gtest/gtest.h>

namespace tarvo {
namespace {

// Counts the paint events a widget receives.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    // Returning false passes the event on to the widget. Returning true would swallow the paint
    // that is being counted.
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// The fixture's map and the pixel conversion share this centre and zoom. If they differed, markers
// would not land on the pixels the tests name.
const GeoPoint mapCentre{30.0, 31.0};
constexpr int mapZoom = 12;

class CourierMapViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        offline.endSessionAttempt();
        map.resize(640, 400);
        map.show();
        tileLayer = findByKey<TarvoTileLayer>(&map, u"tarvo_tile_layer"_s);
        markerLayer = findByKey(&map, u"courier-map-markers"_s);
        // Tiles must be in and their paints finished before a test starts, or a late tile could
        // repaint the map in the middle of a count.
        ASSERT_TRUE(waitUntil([&] { return tileLayer->loadedTileCount() > 0; }));
        settle();
    }
    // Every pending paint, and those they ask for in turn, done.
    static void settle() {
        // A paint may post further events, so one pass is not enough. This is a fixed four turns,
        // not a wait for a condition; use waitUntil for that.
        for (int turn = 0; turn < 4; ++turn) QCoreApplication::processEvents();
    }
    // Holds only while the camera is still at mapCentre, since the conversion does not ask the map
    // where it is.
    GeoPoint at(QPointF pixel) const { return map_view::pointAtPixel(mapCentre, mapZoom, map.size(), pixel); }
    CourierMarker courier(QPointF pixel, quint32 colour = AppPalette::emerald500, QString name = u"Omar"_s) const {
        return {at(pixel), std::move(name), colour, 0};
    }
    // The arrow fills the badge's middle with the marker's colour.
    bool badgeShownAt(const QImage& frame, const CourierMarker& marker) const {
        // Alpha is dropped on both sides, so only red, green and blue are compared. The marker
        // need not be on the map: tests also pass places that should be empty.
        return frame.pixelColor(map.badgeCentre(marker).toPoint()).rgb() == QColor::fromRgba(marker.colour).rgb();
    }

    // Members are built from top to bottom and destroyed in reverse. The map is given the address
    // of tiles, so tiles must stay declared above it.
    ScopedFakePlatform platform;
    ScopedTilesOffline offline;
    InstantTiles tiles;
    CourierMapView map{mapCentre, mapZoom, {}, &tiles};
    TarvoTileLayer* tileLayer = nullptr;
    QWidget* markerLayer = nullptr;
};

// The event loop does not run during the hundred calls, so their repaints must merge into one. The
// last update puts the badges at (397, 150) and (300, 199).
TEST_F(CourierMapViewTest, ABurstOfUpdatesInOneTurnPaintsOneFrameWithTheLast) {
    PaintCount counted(markerLayer);
    QList<CourierMarker> last;
    for (int update = 0; update < 100; ++update) {
        last = {courier(QPointF(100 + update * 3, 150)), courier(QPointF(300, 100 + update), AppPalette::amber500)};
        map.setMarkers(last);
    }
    ASSERT_TRUE(waitUntil([&] { return counted.paints > 0; }));
    // A second, unwanted paint would arrive after the first, so the loop is given more turns
    // before the count is checked.
    settle();
    EXPECT_EQ(counted.paints, 1);

    const QImage frame = map.grab().toImage();
    for (const CourierMarker& marker : last) EXPECT_TRUE(badgeShownAt(frame, marker));
    EXPECT_FALSE(badgeShownAt(frame, courier(QPointF(100, 150)))) << "an earlier place of the burst";
}

// What the map prepares on pool threads when couriers arrive (names, badges of every heading) is drawn as
// what it makes itself when the first frame comes before a pool thread began.
TEST_F(CourierMapViewTest, CouriersPreparedAheadAreDrawnAsCouriersMadeForTheFirstFrame) {
    QList<CourierMarker> fleet;
    const quint32 colours[] = {AppPalette::emerald500, AppPalette::amber500, AppPalette::slate400};
    // Clear of the pills above and the buttons below; the long names are cut short.
    for (int i = 0; i < 25; ++i) {
        // Five columns and five rows, from (60, 90) to (560, 290). Names alternate between Arabic
        // and Latin script, and every second one is long.
        CourierMarker marker = courier(QPointF(60 + (i % 5) * 125, 90 + (i / 5) * 50), colours[i % 3],
                                       i % 2 ? u"مندوب رقم %1"_s.arg(i) : u"Courier number %1 of the fleet"_s.arg(i));
        // From the eleventh marker on the heading passes a full turn: 10 * 37.5 is 375 degrees.
        marker.headingDegrees = i * 37.5;
        fleet << marker;
    }
    // Draws the fleet in a new view on each call, so neither run starts with a view that already
    // holds these markers. The flag chooses whether the pool finishes its work before the frame or
    // cannot begin it.
    const auto drawn = [&](bool poolFree) {
        CourierMapView view{mapCentre, mapZoom, {}, &tiles};
        view.resize(map.size());
        view.show();
        auto* viewTiles = findByKey<TarvoTileLayer>(&view, u"tarvo_tile_layer"_s);
        EXPECT_TRUE(waitUntil([&] { return viewTiles->loadedTileCount() > 0; }));
        settle();
        QThreadPool& pool = *QThreadPool::globalInstance();
        QSemaphore release;
        int held = 0;
        if (!poolFree) {
            // Every pool thread held, so nothing prepared ahead has begun when the frame asks for it.
            for (; held < pool.maxThreadCount(); ++held) pool.start([&release] { release.acquire(); });
        }
        view.setMarkers(fleet);
        if (poolFree) pool.waitForDone();
        const QImage frame = view.grab().toImage();
        // The blocked tasks must be released before the wait, which would otherwise never end. The
        // wait must come before the return, because those tasks refer to the local semaphore.
        release.release(held);
        pool.waitForDone();
        return frame;
    };
    const QImage ahead = drawn(true);
    const QImage atOnce = drawn(false);
    EXPECT_TRUE(ahead == atOnce);
    // Two frames without couriers would also be equal, so the badges themselves are checked too.
    for (const CourierMarker& marker : fleet) EXPECT_TRUE(badgeShownAt(ahead, marker));
}

// Compares the layer with a reference that draws every badge. The reference still skips names the
// layout marks as not shown, so the only difference under test is the skipping of covered
// pictures.
TEST_F(CourierMapViewTest, WhatBadgesAboveHideIsLeftOutWithoutChangingAPixel) {
    // Every marker drawn in list order from the layer's own pictures, none left out.
    const auto everyMarkerDrawn = [&](const QList<CourierMarker>& markers) {
        // The sprites and name widths depend on this font, so it has to match the one the layer
        // draws with, down to the weight and pixel size.
        QFont font = markerLayer->font();
        font.setBold(true);
        font.setPixelSize(11);
        CourierMarkerSprites sprites(font);
        // Images compare equal only when size and format agree as well as the pixels, so the
        // reference takes the layer's size and starts transparent.
        QImage frame(markerLayer->size(), QImage::Format_ARGB32_Premultiplied);
        frame.fill(Qt::transparent);
        QPainter p(&frame);
        const map_view::Projection projection(mapCentre, mapZoom, markerLayer->size());
        for (const courier_marker::Spot& spot :
             courier_marker::spots(markers, projection, markerLayer->size(),
                                   [&](qsizetype i) { return sprites.nameWidth(markers[i].name); })) {
            const CourierMarker& marker = markers[spot.index];
            p.drawPixmap(spot.badgeAt,
                         sprites.badge(marker.colour, CourierMarkerSprites::headingStep(marker.headingDegrees)));
            // Each name follows its own badge and precedes the next marker, so later badges can
            // cover earlier names. Drawing all badges first would change the pixels.
            if (spot.nameShown) p.drawPixmap(spot.nameBox.topLeft(), sprites.namePicture(marker.name));
        }
        return frame;
    };
    const quint32 colours[] = {AppPalette::emerald500, AppPalette::amber500, AppPalette::slate400};
    // Colours, headings and names vary from marker to marker, so leaving out the wrong one shows
    // in the picture.
    const auto crowd = [&](int count, const std::function<QPointF(int)>& place) {
        QList<CourierMarker> markers;
        for (int i = 0; i < count; ++i) {
            CourierMarker marker = courier(place(i), colours[i % 3], u"مندوب %1"_s.arg(i));
            marker.headingDegrees = i * 13.0;
            markers << marker;
        }
        return markers;
    };
    struct Case {
        const char* name;
        QList<CourierMarker> markers;
    };
    quint32 seed = 7;
    // A small generator with a fixed seed, so the crowd is the same on every run. Unsigned
    // arithmetic wraps, and the upper 16 bits keep the result from going negative. The first draw
    // from seed 7 is 52332, which gives 12 for a range of 120.
    const auto next = [&seed](int range) { return int((seed = seed * 1103515245u + 12345u) >> 16) % range; };
    const Case cases[] = {
        {"stacked on one place", crowd(30, [](int) { return QPointF(300, 200); })},
        {"a row a pixel apart", crowd(40, [](int i) { return QPointF(150 + i, 200); })},
        {"a crowd", crowd(300, [&](int) { return QPointF(260 + next(120), 150 + next(100)); })},
        {"across the view's edge", crowd(30, [](int i) { return QPointF(-20 + i, 10 + i % 3); })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        map.setMarkers(c.markers);
        settle();
        // One map takes all the cases in turn, so anything left over from the previous case would
        // also fail here.
        EXPECT_TRUE(markerLayer->grab().toImage() == everyMarkerDrawn(c.markers));
    }
}

TEST_F(CourierMapViewTest, AMovedCourierIsRepaintedOverTilesPaintedFromTheirPicture) {
    const CourierMarker still = courier(QPointF(400, 200), AppPalette::amber500);
    const CourierMarker before = courier(QPointF(150, 150));
    map.setMarkers({still, before});
    settle();
    // The baseline for telling a marker repaint from a tile rebuild: moving a courier must leave
    // it as it is, and only the pan may raise it.
    const int rebuilt = tileLayer->viewRebuildCount();
    PaintCount counted(markerLayer);

    const CourierMarker moved = courier(QPointF(220, 170));
    map.setMarkers({still, moved});
    ASSERT_TRUE(waitUntil([&] { return counted.paints > 0; }));
    settle();
    EXPECT_EQ(counted.paints, 1);
    EXPECT_EQ(tileLayer->viewRebuildCount(), rebuilt) << "the tiles did not change";
    const QImage frame = map.grab().toImage();
    EXPECT_TRUE(badgeShownAt(frame, moved));
    EXPECT_TRUE(badgeShownAt(frame, still));
    EXPECT_EQ(frame.pixelColor(map.badgeCentre(before).toPoint()), QColor(Qt::darkGreen)) << "the tile again";

    // The same markers again change nothing on the screen.
    const int paints = counted.paints;
    map.setMarkers({still, moved});
    settle();
    // The baseline was read after the grab, which itself paints the layer. An equal count
    // therefore means that setting an equal list asked for no repaint.
    EXPECT_EQ(counted.paints, paints);

    // A pan moves the tiles and the markers.
    map.setCamera(at(QPointF(340, 200)), mapZoom);
    settle();
    // Pixel 340 lies 20 to the right of the middle of a 640 wide map, so the new centre shifts the
    // whole view.
    EXPECT_GT(tileLayer->viewRebuildCount(), rebuilt);
    EXPECT_GT(counted.paints, paints);
}

// The list keeps its length and the new marker stands one pixel from the old one. A map that
// reused the picture by list position would show the old colour and name.
TEST_F(CourierMapViewTest, ACourierTakingAnotherOnesPlaceInTheListIsDrawnWithItsOwnLook) {
    // The pixels of name boxes around the marker.
    const auto namePixels = [&] {
        const QImage frame = map.grab().toImage();
        const QRgb box = QColor::fromRgba(AppPalette::slate800).rgb();
        int count = 0;
        for (int y = 150; y < 250; ++y)
            for (int x = 50; x < 350; ++x) count += frame.pixel(x, y) == box;
        return count;
    };
    const QPointF place(200, 200);
    map.setMarkers({courier(place, AppPalette::emerald500, u"Ali"_s)});
    settle();
    const int shortName = namePixels();
    const CourierMarker other = courier(place + QPointF(1, 0), AppPalette::amber500, u"Omar Abdelrahman"_s);
    map.setMarkers({other});
    settle();
    const QImage frame = map.grab().toImage();
    EXPECT_TRUE(badgeShownAt(frame, other)) << "the badge of its own colour";
    // Only compared as larger, because the exact width of a name depends on the font.
    EXPECT_GT(namePixels(), shortName) << "the box of its own, longer name";
}

TEST_F(CourierMapViewTest, NamesThatWouldCoverAnotherAreLeftOut) {
    // The pixels of name boxes in the part of the map the couriers stand in.
    const auto namePixels = [&] {
        const QImage frame = map.grab().toImage();
        const QRgb box = QColor::fromRgba(AppPalette::slate800).rgb();
        int count = 0;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 500; ++x) count += frame.pixel(x, y) == box;
        return count;
    };
    const QPointF first(150, 150);
    map.setMarkers({courier(first)});
    const int oneName = namePixels();
    // With no name pixels at all, every case below would pass as zero equals zero.
    ASSERT_GT(oneName, 0);

    struct Case {
        const char* name;
        QPointF second;
        int namesShown;
    };
    const Case cases[] = {
        {"apart", first + QPointF(200, 0), 2},
        {"one above the other", first + QPointF(0, 60), 2},
        {"side by side, overlapping", first + QPointF(15, 0), 1},
        {"a little lower, overlapping", first + QPointF(5, 10), 1},
        {"on the same place", first, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        map.setMarkers({courier(first), courier(c.second)});
        // All couriers here have the same name, so their boxes are equal in size. The count must
        // be an exact multiple; a partly covered box would give something in between.
        EXPECT_EQ(namePixels(), c.namesShown * oneName);
    }
}

// The count pills are painted from pictures kept between frames of markers; a count that changed shows on
// them as on a map made with that count.
TEST_F(CourierMapViewTest, PillsKeptBetweenFramesShowANewCount) {
    // Joins the rectangles of all pill labels. Geometry is relative to a label's parent, so the
    // area fits the grab for labels placed directly in the view.
    const auto pills = [](CourierMapView& view) {
        QRect area;
        for (const QLabel* pill : view.findChildren<QLabel*>())
            if (pill->objectName().startsWith(u"courier-map-pill"_s)) area |= pill->geometry();
        return view.grab(area).toImage();
    };
    map.setCounts(3, 1, 4);
    settle();
    const QImage before = pills(map);
    map.setMarkers({courier(QPointF(400, 250))});
    settle();
    EXPECT_TRUE(pills(map) == before) << "a frame of markers away from the pills";

    map.setCounts(7, 1, 8);
    map.setMarkers({courier(QPointF(420, 250))});
    settle();
    // A map that never showed the old counts. It gets the same size, camera and tiles, so only the
    // pills could make the two pictures differ.
    CourierMapView fresh{mapCentre, mapZoom, {}, &tiles};
    fresh.resize(map.size());
    fresh.show();
    auto* freshTiles = findByKey<TarvoTileLayer>(&fresh, u"tarvo_tile_layer"_s);
    ASSERT_TRUE(waitUntil([&] { return freshTiles->loadedTileCount() > 0; }));
    fresh.setCounts(7, 1, 8);
    settle();
    const QImage after = pills(map);
    // Guards the comparison below: if counts had no effect on either map, the two would still
    // match.
    EXPECT_FALSE(after == before) << "the new count";
    EXPECT_TRUE(after == pills(fresh));
}

}  // namespace
}  // namespace tarvo
