#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

struct Shipment;

// The external map's links for the courier. Every value put into a link is percent-encoded, so an
// address cannot add parameters of its own.

// One stop as a map search: its coordinates when both are known, else "{address}, {city}".
QString courierMapSearchLink(const Shipment& shipment);
// A stop as the directions take it: "{latitude},{longitude}", else "{address}, {area}, {city}" (the city
// again when there is no area).
QString courierMapQuery(const Shipment& shipment);
// Driving directions through the first ten shipments: the tenth (or last) is the destination, the others
// waypoints in order. The list is put in the base order first unless it is `ordered` already; none for no
// shipment.
std::optional<QString> courierSuggestedRouteLink(const QList<Shipment>& shipments, bool ordered);

}  // namespace tarvo
