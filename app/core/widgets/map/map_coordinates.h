#pragma once

#include <QtCore/QPointF>
#include <QtCore/QSizeF>
#include <QtCore/QString>

namespace tarvo {

// A place on the map, in degrees.
struct GeoPoint {
    double latitude = 0;
    double longitude = 0;

    bool operator==(const GeoPoint&) const = default;
};

// Pixels of a map view that shows `centre` at its middle at `zoom`, in Web Mercator. Pixels count from
// the view's left edge in every layout direction: a map is never mirrored.
namespace map_view {

// The place under `pixel`; longitudes wrap into -180..180, latitudes stop at the projection's edge.
GeoPoint pointAtPixel(const GeoPoint& centre, int zoom, const QSizeF& viewSize, const QPointF& pixel);
// Where `point` falls in the view; the inverse of pointAtPixel.
QPointF pixelOfPoint(const GeoPoint& centre, int zoom, const QSizeF& viewSize, const GeoPoint& point);

// pixelOfPoint for many points of one view, its centre projected once.
class Projection {
public:
    Projection(const GeoPoint& centre, int zoom, const QSizeF& viewSize);
    QPointF pixelOf(const GeoPoint& point) const;

private:
    int zoom_;
    QPointF centreTile_;
    QPointF middle_;
};

}  // namespace map_view

// "30.044400, 31.235700": latitude and longitude with six decimals each.
QString coordinatesText(const GeoPoint& point);

}  // namespace tarvo
