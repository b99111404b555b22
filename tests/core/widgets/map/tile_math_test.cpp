/*
 * Checks the Web Mercator arithmetic that turns a latitude and longitude into tile columns and
 * rows, turns fractional tile positions back into a point, and builds tile addresses. At zoom z
 * the world has 2^z columns and rows; columns wrap around the date line, while rows stop at the
 * edges.
 */
#include "core/widgets/map/tile_math.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

TEST(TileMath, PointsFallInTheirWebMercatorTile) {
    struct Case {
        const char* name;
        double latitude, longitude;
        int zoom, column, row;
    };
    // Longitude 180 at zoom 3 would be column 8 of 0 to 7, so it wraps to 0. The projection runs
    // to infinity at the poles, so latitudes of 90 and -90 are held in rows 0 and 15.
    const Case cases[] = {
        {"whole world", 30, 31, 0, 0, 0},
        {"null island, south-east quarter", 0, 0, 1, 1, 1},
        {"Cairo", 30.0444, 31.2357, 12, 2403, 1689},
        {"Sydney", -33.8688, 151.2093, 12, 3768, 2457},
        {"west edge", 10, -180, 3, 0, 3},
        {"the date line wraps to the first column", 10, 180, 3, 0, 3},
        {"past the north edge holds the top row", 90, 0, 4, 8, 0},
        {"past the south edge holds the bottom row", -90, 0, 4, 8, 15},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tile_math::tileColumn(c.longitude, c.zoom), c.column) << c.name;
        EXPECT_EQ(tile_math::tileRow(c.latitude, c.zoom), c.row) << c.name;
    }
}

TEST(TileMath, TilePositionsTurnBackIntoThePoint) {
    const std::pair<double, double> points[] = {{30.0444, 31.2357}, {-33.8688, 151.2093}, {0, 0}, {60, -120}};
    for (const auto& [latitude, longitude] : points) {
        const QPointF position = tile_math::tilePosition(latitude, longitude, 10);
        EXPECT_NEAR(tile_math::latitudeAt(position.y(), 10), latitude, 1e-9);
        EXPECT_NEAR(tile_math::longitudeAt(position.x(), 10), longitude, 1e-9);
    }
}

TEST(TileMath, ColumnsWrapAndAddressesFillTheTemplate) {
    // C++ gives -9 % 8 as -1, so a plain remainder isn't enough: column -9 at zoom 3 has to come
    // out as 7.
    const std::tuple<int, int, int> wraps[] = {{-1, 2, 3}, {4, 2, 0}, {5, 2, 1}, {0, 0, 0}, {-9, 3, 7}};
    for (const auto& [column, zoom, expected] : wraps) EXPECT_EQ(tile_math::wrappedColumn(column, zoom), expected);
    EXPECT_EQ(tile_math::tileAddress("https://t.example/{z}/{x}/{y}.png", 12, 2403, 1689),
              "https://t.example/12/2403/1689.png");
    EXPECT_EQ(tile_math::tileAddress("https://t.example/v1/2dtiles/{z}/{x}/{y}?session=s&key=k", 3, 1, 2),
              "https://t.example/v1/2dtiles/3/1/2?session=s&key=k");
}

}  // namespace
}  // namespace tarvo
