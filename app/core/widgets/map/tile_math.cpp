/*
 * Converts between degrees and fractional tile positions in Web Mercator, where 2^zoom tiles span
 * the world along each axis. Columns count eastwards from longitude -180 and rows southwards from
 * the northern edge.
 */
#include "core/widgets/map/tile_math.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarvo::tile_math {

namespace {
double tilesAcross(int zoom) { return std::ldexp(1.0, zoom); }
}  // namespace

QPointF tilePosition(double latitude, double longitude, int zoom) {
    const double n = tilesAcross(zoom);
    const double lat = std::clamp(latitude, -maxLatitude, maxLatitude) * std::numbers::pi / 180.0;
    const double x = (longitude + 180.0) / 360.0 * n;
    // Latitude 0 gives asinh 0 and so n / 2; at the clamped edges asinh is about plus or minus pi,
    // giving about 0 in the north and n in the south.
    const double y = (1.0 - std::asinh(std::tan(lat)) / std::numbers::pi) / 2.0 * n;
    return {x, y};
}

int tileColumn(double longitude, int zoom) {
    return wrappedColumn(int(std::floor(tilePosition(0, longitude, zoom).x())), zoom);
}

int tileRow(double latitude, int zoom) {
    const int last = int(tilesAcross(zoom)) - 1;
    // The southern edge can land on n, one past the last row: at zoom 1 a y of 2 becomes row 1.
    return std::clamp(int(std::floor(tilePosition(latitude, 0, zoom).y())), 0, last);
}

double latitudeAt(double row, int zoom) {
    const double mercator = std::numbers::pi * (1.0 - 2.0 * row / tilesAcross(zoom));
    return std::atan(std::sinh(mercator)) * 180.0 / std::numbers::pi;
}

double longitudeAt(double column, int zoom) { return column / tilesAcross(zoom) * 360.0 - 180.0; }

int wrappedColumn(int column, int zoom) {
    const int n = int(tilesAcross(zoom));
    // C++ keeps the sign of a remainder, hence the added n: at zoom 2 column -1 becomes 3, and 5
    // becomes 1.
    return ((column % n) + n) % n;
}

QString tileAddress(QString urlTemplate, int zoom, int column, int row) {
    return urlTemplate.replace(u"{z}"_s, QString::number(zoom))
        .replace(u"{x}"_s, QString::number(column))
        .replace(u"{y}"_s, QString::number(row));
}

}  // namespace tarvo::tile_math
