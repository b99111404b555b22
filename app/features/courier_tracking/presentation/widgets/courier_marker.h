#pragma once

#include "core/widgets/map/map_coordinates.h"

#include <QtCore/QList>
#include <QtCore/QPointF>
#include <QtCore/QRect>
#include <QtCore/QRectF>
#include <QtCore/QSizeF>
#include <QtCore/QString>
#include <functional>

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

// A marker in view, its pictures' places in whole pixels (they are copied as they are, never resampled).
struct Spot {
    qsizetype index = 0;  // in the markers' list
    QPoint badgeAt;
    QRect nameBox;
    bool nameShown = false;  // not where the name would cover another
};
// Where the markers in view of a map of that size go, in list order, given each one's name width. A marker
// off the view is neither drawn nor keeps a name in view from being shown.
QList<Spot> spots(const QList<CourierMarker>& markers, const map_view::Projection& projection, const QSize& area,
                  const std::function<int(qsizetype)>& nameWidth);

}  // namespace courier_marker

}  // namespace tarvo
