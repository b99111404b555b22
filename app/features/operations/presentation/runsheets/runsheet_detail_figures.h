#pragma once

#include "features/shipment/data/models/shipment.h"

#include <QtCore/QList>

namespace tarvo {

// The figures of a runsheet's page, counted from the shipments it loaded (not the runsheet's own
// counters): delivered counts partial deliveries too, with their whole cash to collect; returned counts
// the returns wherever they are; everything else is missing.
struct RunsheetDetailFigures {
    int shipments = 0;
    int delivered = 0;
    int returned = 0;
    int missing = 0;
    double collected = 0;

    static RunsheetDetailFigures of(const QList<Shipment>& shipments);

    friend bool operator==(const RunsheetDetailFigures&, const RunsheetDetailFigures&) = default;
};

}  // namespace tarvo
