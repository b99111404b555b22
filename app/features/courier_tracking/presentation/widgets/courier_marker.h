#pragma once

#include "core/widgets/map/map_coordinates.h"

#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtCore/QSizeF>
#include <QtCore/QString>

namespace tarvo {

// One courier on the map: a round badge in its status colour with an arrow turned by its heading (north
// up), and its name under it.
struct CourierMarker {
    GeoPoint point;
    QString name;
    quint32 colour = 0;
    double headingDegrees = 0;

    bool operator==(const CourierMarker&) const = default;
};

// Where a marker's parts fall in the pixels of a map view.
namespace courier_marker {

inline constexpr int badgeSize = 34;
inline constexpr int nameWidth = 120;  // the widest name box
inline constexpr int nameHeight = 18;

// The badge stands above its point: the badge's bottom on it.
QPointF badgeCentre(const QPointF& pointPixel);
QPointF badgeCentre(const GeoPoint& centre, int zoom, const QSizeF& viewSize, const GeoPoint& point);
QRectF badgeBox(const QPointF& badgeCentre);
// The name's box of that width, centred under the badge.
QRectF nameBox(const QPointF& badgeCentre, qreal width);
// What a press on the marker hits: the badge and the strip of its name under it.
QRectF hitBox(const QPointF& badgeCentre);

}  // namespace courier_marker

}  // namespace tarvo
