/*
 * Converts between view pixels and degrees by way of tile units, in which the world is 2^zoom
 * tiles wide and high. Offsets are measured from the view's middle, where the centre point sits.
 */
#include "core/widgets/map/map_coordinates.h"

#include "core/widgets/map/tile_math.h"

#include <algorithm>
#include <cmath>

namespace tarvo {

namespace map_view {

GeoPoint pointAtPixel(const GeoPoint& centre, int zoom, const QSizeF& viewSize, const QPointF& pixel) {
    const QPointF offset = pixel - QPointF(viewSize.width() / 2.0, viewSize.height() / 2.0);
    const QPointF tile = tile_math::tilePosition(centre.latitude, centre.longitude, zoom) + offset / tile_math::tileSize;
    const double across = std::ldexp(1.0, zoom);
    // Rows beyond the map stop at its edge: at zoom 2 they are held to 0..4.
    const double row = std::clamp(tile.y(), 0.0, across);
    double longitude = std::fmod(tile_math::longitudeAt(tile.x(), zoom) + 180.0, 360.0);
    // fmod keeps the sign of its input. Longitude 190 becomes 370, then 10, then -170; -190
    // becomes -10, then 350, then 170.
    if (longitude < 0) longitude += 360.0;
    return {tile_math::latitudeAt(row, zoom), longitude - 180.0};
}

QPointF pixelOfPoint(const GeoPoint& centre, int zoom, const QSizeF& viewSize, const GeoPoint& point) {
    return Projection(centre, zoom, viewSize).pixelOf(point);
}

// Projects the centre once, so each pixelOf() projects only its own point.
Projection::Projection(const GeoPoint& centre, int zoom, const QSizeF& viewSize)
    : zoom_(zoom),
      centreTile_(tile_math::tilePosition(centre.latitude, centre.longitude, zoom)),
      middle_(viewSize.width() / 2.0, viewSize.height() / 2.0) {}

QPointF Projection::pixelOf(const GeoPoint& point) const {
    const QPointF offset = tile_math::tilePosition(point.latitude, point.longitude, zoom_) - centreTile_;
    return middle_ + offset * tile_math::tileSize;
}

}  // namespace map_view

QString coordinatesText(const GeoPoint& point) {
    return QString::number(point.latitude, 'f', 6) + u", "_s + QString::number(point.longitude, 'f', 6);
}

}  // namespace tarvo
