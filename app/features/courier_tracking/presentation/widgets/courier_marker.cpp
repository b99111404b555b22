#include "features/courier_tracking/presentation/widgets/courier_marker.h"

namespace tarvo::courier_marker {

namespace {
constexpr qreal nameGap = 2;
}

QPointF badgeCentre(const QPointF& pointPixel) { return pointPixel - QPointF(0, badgeSize / 2.0); }

QPointF badgeCentre(const GeoPoint& centre, int zoom, const QSizeF& viewSize, const GeoPoint& point) {
    return badgeCentre(map_view::pixelOfPoint(centre, zoom, viewSize, point));
}

QRectF badgeBox(const QPointF& badgeCentre) {
    return {badgeCentre.x() - badgeSize / 2.0, badgeCentre.y() - badgeSize / 2.0, badgeSize, badgeSize};
}

QRectF nameBox(const QPointF& badgeCentre, qreal width) {
    return {badgeCentre.x() - width / 2, badgeCentre.y() + badgeSize / 2.0 + nameGap, width, nameHeight};
}

QRectF hitBox(const QPointF& badgeCentre) { return badgeBox(badgeCentre).adjusted(0, 0, 0, nameHeight + nameGap); }

}  // namespace tarvo::courier_marker
