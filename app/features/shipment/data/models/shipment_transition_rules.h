#pragma once

#include "core/models/shipment_status.h"

#include <QtCore/QList>

namespace tarvo {

struct Shipment;

// The statuses staff may set by hand from each status; every status dialog reads them.
class ShipmentTransitionRules {
public:
    // In the table's order; none for a final status.
    static QList<ShipmentStatus> legalTargets(ShipmentStatus current);
    // The targets legal for every shipment, in the first shipment's order; none for no shipments.
    static QList<ShipmentStatus> commonLegalTargets(const QList<Shipment>& shipments);
};

}  // namespace tarvo
