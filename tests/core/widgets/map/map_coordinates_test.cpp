/*
 * Checks the conversion between a pixel of a map view and a place on earth, in both directions,
 * and the text form of a place. The cases share one 512 by 400 view, whose centre pixel is (256,
 * 200), and mostly one centre point. Expected values follow from a world that is 256 pixels wide
 * at zoom 0 and doubles with each zoom level.
 */
#include "core/widgets/map/map_coordinates.h"

#include "core/widgets/map/tile_math.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

const GeoPoint mapCoordinatesCairo{30.0444, 31.2357};
const QSizeF mapCoordinatesViewSize(512, 400);

TEST(MapCoordinates, ATapFindsThePlaceUnderItAtEveryZoom) {
    struct Case {
        const char* name;
        GeoPoint centre;
        int zoom;
        QPointF pixel;
        GeoPoint expected;
    };
    // At zoom 13 the left edge lies 256 pixels, one tile, west of the centre: 360 / 8192 =
    // 0.043945 degrees, so 31.2357 becomes 31.191755. At zoom 2 the same distance is 90 degrees,
    // and 170 + 90 = 260 wraps to -100. Latitude doesn't wrap but stops at maxLatitude.
    const Case cases[] = {
        {"centre, street zoom", mapCoordinatesCairo, 13, {256, 200}, mapCoordinatesCairo},
        {"centre, world zoom", mapCoordinatesCairo, 0, {256, 200}, mapCoordinatesCairo},
        {"centre, closest zoom", mapCoordinatesCairo, 19, {256, 200}, mapCoordinatesCairo},
        {"top left corner", mapCoordinatesCairo, 13, {0, 0}, {30.074114852, 31.191754688}},
        {"bottom right corner", mapCoordinatesCairo, 13, {512, 400}, {30.014676232, 31.279645313}},
        {"top left corner, far out", mapCoordinatesCairo, 3, {0, 0}, {55.312911210, -13.764300000}},
        {"top right corner, close in", mapCoordinatesCairo, 18, {512, 0}, {30.045328724, 31.237073291}},
        // Whatever the layout direction, the left edge is west of the centre.
        {"left edge is west", mapCoordinatesCairo, 13, {0, 200}, {30.0444, 31.191754688}},
        {"past the date line wraps", {0, 170}, 2, {512, 200}, {0, -100}},
        {"past the north edge stops there", {0, 0}, 0, {256, -500}, {tile_math::maxLatitude, 0}},
    };
    for (const Case& c : cases) {
        const GeoPoint point = map_view::pointAtPixel(c.centre, c.zoom, mapCoordinatesViewSize, c.pixel);
        EXPECT_NEAR(point.latitude, c.expected.latitude, 1e-8) << c.name;
        EXPECT_NEAR(point.longitude, c.expected.longitude, 1e-8) << c.name;
    }
}

TEST(MapCoordinates, APlaceIsDrawnWhereATapFindsIt) {
    const QPointF pixels[] = {{0, 0}, {512, 400}, {100, 333}, {256, 200}};
    // Even at zoom 5 the world is 8192 pixels wide, so none of these pixels reaches the date line
    // or a pole, where wrapping or clamping would keep the round trip from returning to the same
    // pixel.
    for (const int zoom : {5, 13, 17})
        for (const QPointF& pixel : pixels) {
            const GeoPoint point = map_view::pointAtPixel(mapCoordinatesCairo, zoom, mapCoordinatesViewSize, pixel);
            const QPointF back = map_view::pixelOfPoint(mapCoordinatesCairo, zoom, mapCoordinatesViewSize, point);
            EXPECT_NEAR(back.x(), pixel.x(), 1e-6) << zoom;
            EXPECT_NEAR(back.y(), pixel.y(), 1e-6) << zoom;
        }
}

TEST(MapCoordinates, CoordinatesReadWithSixDecimals) {
    // Digits past the sixth are rounded, not cut: -0.0000006 reads as -0.000001, while 0.0000004
    // reads as zero.
    const std::pair<GeoPoint, const char*> cases[] = {
        {mapCoordinatesCairo, "30.044400, 31.235700"},
        {{-33.86881234567, 151.2093}, "-33.868812, 151.209300"},
        {{0.0000004, -0.0000006}, "0.000000, -0.000001"},
    };
    for (const auto& [point, text] : cases) EXPECT_EQ(coordinatesText(point), QString::fromLatin1(text));
}

}  // namespace
}  // namespace tarvo
