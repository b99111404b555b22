#pragma once

#include "features/shipment/data/models/shipment_status.h"

class QString;

namespace tarvo {

// The display labels of shipment statuses, in the seller wording when it is on.
class ShipmentStatusLabel {
public:
    static QString of(ShipmentStatus status, bool isEn);
    // A stored status text; an unknown one is shown as it came.
    static QString forDbValue(const QString& dbValue, bool isEn);
};

}  // namespace tarvo
