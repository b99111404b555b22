/*
 * Computes where a courier's badge and name stand and which area answers a tap. All boxes derive
 * from the badge centre, so drawing and hit testing share one geometry. For a whole list, spots()
 * drops what is out of view and then decides which names have room.
 */
#include "features/courier_tracking/presentation/widgets/courier_marker.h"

#include "core/widgets/map/map_label_placement.h"

namespace tarvo::courier_marker {

namespace {
constexpr qreal nameGap = 2;
}

// Half a badge up, so the badge's lower edge rests on the point.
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

// Reaches down over the name's height but keeps the badge's width, so the ends of a long name do
// not respond.
QRectF hitBox(const QPointF& badgeCentre) { return badgeBox(badgeCentre).adjusted(0, 0, 0, nameHeight + nameGap); }

QList<Spot> spots(const QList<CourierMarker>& markers, const map_view::Projection& projection, const QSize& area,
                  const std::function<int(qsizetype)>& nameWidth) {
    QList<Spot> inView;
    inView.reserve(markers.size());
    QList<QRectF> nameBoxes;
    nameBoxes.reserve(markers.size());
    const QRectF view(QPointF(0, 0), QSizeF(area));
    for (qsizetype i = 0; i < markers.size(); ++i) {
        const QPointF centre = badgeCentre(projection.pixelOf(markers.at(i).point));
        const QRectF badge = badgeBox(centre);
        const QRectF name = nameBox(centre, nameWidth(i));
        // A marker stays while either its badge or its name touches the view.
        if (!badge.united(name).intersects(view)) continue;
        // Rounded to whole pixels first, so the fit is tested on the same box that is handed out.
        const QRect placedName(name.topLeft().toPoint(), name.size().toSize());
        inView.append({i, badge.topLeft().toPoint(), placedName, false});
        nameBoxes << QRectF(placedName);
    }
    const QList<bool> fits = labelsThatFit(nameBoxes);
    // Both lists skipped the same markers, so k matches in each; the marker's own index is the one
    // stored in the spot.
    for (qsizetype k = 0; k < inView.size(); ++k) inView[k].nameShown = fits[k];
    return inView;
}

}  // namespace tarvo::courier_marker
