#pragma once

#include "core/models/shipment_status.h"

#include <QtCore/QList>
#include <optional>

namespace tarvo {

struct Shipment;

// The statuses a runsheet may take a shipment in: in the warehouse, in the warehouse for the line,
// processing and rescheduled.
bool isReadyForRunsheet(ShipmentStatus status);

// Whether selected shipments can make one new runsheet together: all or nothing, checked in this order.
struct RunsheetSelectionCheck {
    enum class Problem {
        empty,
        withoutHub,  // not received into a branch yet
        notReady,    // on a runsheet already, or in a status a runsheet does not take
        severalHubs,
    };

    std::optional<Problem> problem;
    int offending = 0;  // how many shipments have the problem, for the first two that count
    std::optional<qint64> hubId;  // the common branch, when the check passed
    double expectedTotal = 0;    // the cash the courier is to collect, when the check passed

    static RunsheetSelectionCheck of(const QList<Shipment>& shipments);
};

}  // namespace tarvo
