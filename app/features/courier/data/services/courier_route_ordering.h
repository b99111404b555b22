#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

struct Shipment;

// Where the courier stands, in decimal degrees.
struct CourierPosition {
    double latitude = 0;
    double longitude = 0;
    friend bool operator==(const CourierPosition&, const CourierPosition&) = default;
};

// How the courier's active list is ordered: as the base order (`off`, while locating, without a position
// or without shipment coordinates), by straight-line distance (all or only some shipments pinned), or
// along the backend's road route.
enum class CourierOrderingState {
    off,
    locating,
    sorted,
    sortedPartial,
    roadOptimized,
    noCoordinates,
    permissionNotGranted,
    serviceDisabled,
    unavailable,
};

// Straight-line metres between the courier and a point (haversine on a sphere of 6,371 km).
double courierDistanceMeters(const CourierPosition& from, double latitude, double longitude);

// Both coordinates are known: they place the shipment in the base order and on map links.
bool shipmentCoordinatesPresent(const Shipment& shipment);
// Coordinates a distance can be taken to: present, finite, within ±90 and ±180, and not both exactly 0.
bool shipmentHasCoordinates(const Shipment& shipment);
// Metres to the shipment; none without a position or without valid coordinates.
std::optional<double> shipmentDistanceMeters(const Shipment& shipment, const std::optional<CourierPosition>& position);

// In the interface language: whole tens of metres below 1000 m (at least 10 m; halves round up), else
// kilometres with one decimal below 10 km and none from there on. 995 m is "1000 m", 9,960 m "10.0 km".
QString formatCourierDistance(double meters);

// The base order: shipments with coordinates first, then by city, area (none counts as empty) and
// address, each compared by character codes. Ties keep the order they came in.
QList<Shipment> sortByRoutePriority(QList<Shipment> shipments);
// Negative, 0 or positive as `a` comes before, ties with or comes after `b` in the base order.
int compareRoutePriority(const Shipment& a, const Shipment& b);

// Shipments with valid coordinates nearest first (equal distances in the order given), then the rest in
// the order given.
QList<Shipment> orderShipmentsByDistance(const QList<Shipment>& shipments, const CourierPosition& position);

// The shipments ranked by the road order (an id listed twice takes its later place), the ones it does
// not list after them in the order given.
QList<Shipment> applyRoadOrder(const QList<Shipment>& shipments, const QList<QString>& orderedIds);

// The shipments' ids in the given order joined by "|": a new position is asked for when it changes.
QString routeLocationSignature(const QList<Shipment>& shipments);

}  // namespace tarvo
