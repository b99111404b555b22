#pragma once

#include "core/utils/json.h"

#include <QtCore/QMap>
#include <QtCore/QString>

namespace tarvo {

// The counts of one shipment filter.
struct ShipmentSummary {
    qint64 total = 0;
    double codTotal = 0;  // the sum of the amounts to collect
    QMap<QString, qint64> byStatus;  // by stored status text

    // Counts and amounts are tolerant (numbers or numeric texts; unreadable as 0); a "by_status" that
    // is no object throws TypeError.
    static ShipmentSummary fromJson(const Json& json);

    friend bool operator==(const ShipmentSummary&, const ShipmentSummary&) = default;
};

}  // namespace tarvo
