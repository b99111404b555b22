#pragma once

#include "features/shipment/data/models/shipment_status.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// The filter of a shipment list.
struct ShipmentQuery {
    QList<ShipmentStatus> statuses;
    std::optional<int> minAttempts;
    bool unassignedOnly = false;
    bool assignedOnly = false;
    bool inTransitToBranch = false;
    std::optional<QDateTime> updatedBefore;
    std::optional<QDateTime> rescheduledBefore;
    QString search;
    bool activeOnly = true;
    bool newestFirst = true;  // by creation time
    int pageSize = 50;
};

}  // namespace tarvo

Q_DECLARE_METATYPE(tarvo::ShipmentQuery)
