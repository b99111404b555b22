/*
 * Decides whether the selected shipments can go on one runsheet and, if so, gives their hub and
 * the total to collect. The tests run in a fixed order and the first one that fails is the answer,
 * so a selection with several problems reports just one.
 */
#include "features/shipment/data/models/runsheet_selection_check.h"

#include "features/shipment/data/models/shipment.h"

#include <algorithm>

namespace tarvo {

// A status not listed here, a newly added one included, counts as not ready.
bool isReadyForRunsheet(ShipmentStatus status) {
    switch (status) {
    case ShipmentStatus::inWarehouse:
    case ShipmentStatus::lineInWarehouse:
    case ShipmentStatus::processing:
    case ShipmentStatus::rescheduled:
        return true;
    default:
        return false;
    }
}

RunsheetSelectionCheck RunsheetSelectionCheck::of(const QList<Shipment>& shipments) {
    using P = Problem;
    if (shipments.isEmpty()) return {P::empty};
    const auto withoutHub = std::count_if(shipments.begin(), shipments.end(),
                                          [](const Shipment& s) { return !s.currentHubId.has_value(); });
    if (withoutHub > 0) return {P::withoutHub, int(withoutHub)};
    // Being on a runsheet already rules a shipment out whatever its status; one that fails both
    // tests is counted once.
    const auto notReady = std::count_if(shipments.begin(), shipments.end(), [](const Shipment& s) {
        return s.runsheetId.has_value() || !isReadyForRunsheet(s.status);
    });
    if (notReady > 0) return {P::notReady, int(notReady)};
    // Reading the first shipment and its hub unchecked relies on the tests above having returned
    // for an empty list and for missing hubs, so this must stay below them.
    const qint64 hub = *shipments.first().currentHubId;
    if (std::any_of(shipments.begin(), shipments.end(), [hub](const Shipment& s) { return *s.currentHubId != hub; }))
        return {P::severalHubs};
    RunsheetSelectionCheck passed;
    passed.hubId = hub;
    for (const Shipment& shipment : shipments) passed.expectedTotal += shipment.amountToCollect;
    return passed;
}

}  // namespace tarvo
