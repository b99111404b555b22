/*
 * Builds the external map's links as text, from a shipment's coordinates or, when one of them is
 * unknown, from its address. courierMapQuery gives plain text for one stop, and the route link
 * encodes it when it puts the stops together.
 */
#include "features/courier/data/services/courier_map_links.h"

#include "core/config/external_map_site.h"
#include "features/courier/data/services/courier_route_ordering.h"
#include "features/shipment/data/models/shipment.h"

#include <QtCore/QLocale>
#include <QtCore/QStringList>
#include <QtCore/QUrl>

namespace tarvo {

namespace {

constexpr qsizetype maxRouteStops = 10;

QString encoded(const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); }

// The shortest text that reads back as the same number, with a point in every locale: 30.05 gives
// "30.05".
QString coordinate(double value) { return QString::number(value, 'g', QLocale::FloatingPointShortest); }

// Dereferences both optionals unchecked, so callers must test shipmentCoordinatesPresent first.
QString coordinatesOf(const Shipment& shipment) {
    return coordinate(*shipment.customerLatitude) + u","_s + coordinate(*shipment.customerLongitude);
}

}  // namespace

QString courierMapSearchLink(const Shipment& shipment) {
    const QString query = shipmentCoordinatesPresent(shipment)
                              ? coordinatesOf(shipment)
                              : encoded(shipment.customerAddress + u", "_s + shipment.customerCity);
    return ExternalMapSite::baseUrl() + u"/maps/search/?api=1&query="_s + query;
}

QString courierMapQuery(const Shipment& shipment) {
    if (shipmentCoordinatesPresent(shipment)) return coordinatesOf(shipment);
    const QString area = shipment.customerArea.value_or(QString());
    return shipment.customerAddress + u", "_s + (area.isEmpty() ? shipment.customerCity : area) + u", "_s +
           shipment.customerCity;
}

std::optional<QString> courierSuggestedRouteLink(const QList<Shipment>& shipments, bool ordered) {
    if (shipments.isEmpty()) return std::nullopt;
    // The cut comes after the sort: of 14 shipments not yet ordered, the first ten of the base
    // order stay, not the first ten given.
    const QList<Shipment> stops = (ordered ? shipments : sortByRoutePriority(shipments)).mid(0, maxRouteStops);
    QStringList waypoints;
    // Stops short of the last one, which is the destination: ten stops give nine waypoints, one
    // stop gives none.
    for (qsizetype index = 0; index + 1 < stops.size(); ++index) waypoints << courierMapQuery(stops[index]);
    QString link = ExternalMapSite::baseUrl() + u"/maps/dir/?api=1&travelmode=driving&destination="_s +
                   encoded(courierMapQuery(stops.last()));
    if (!waypoints.isEmpty()) link += u"&waypoints="_s + encoded(waypoints.join(u'|'));
    return link;
}

}  // namespace tarvo
