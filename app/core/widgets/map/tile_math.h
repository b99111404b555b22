#pragma once

#include <QtCore/QPointF>
#include <QtCore/QString>

namespace tarvo {

// Web Mercator tile arithmetic of 256-pixel raster tiles.
namespace tile_math {

inline constexpr int tileSize = 256;
// The furthest latitude the square projection reaches.
inline constexpr double maxLatitude = 85.0511287798066;

// The position in tile units (column, row with fractions) of a point at a zoom; latitudes beyond the
// projection are held at its edge.
QPointF tilePosition(double latitude, double longitude, int zoom);
// The tile that holds the point.
int tileColumn(double longitude, int zoom);
int tileRow(double latitude, int zoom);
// The point at a tile position, the inverse of tilePosition.
double latitudeAt(double row, int zoom);
double longitudeAt(double column, int zoom);
// Columns wrap around the world; rows outside it do not exist.
int wrappedColumn(int column, int zoom);
// The template with "{z}", "{x}" and "{y}" replaced.
QString tileAddress(QString urlTemplate, int zoom, int column, int row);

}  // namespace tile_math

}  // namespace tarvo
