/*
 * Holds the table of manual status changes and answers which targets a shipment, or a whole
 * selection, may move to. The selection's answer starts from the first shipment's targets and is
 * narrowed by the others.
 */
#include "features/shipment/data/models/shipment_transition_rules.h"

#include "features/shipment/data/models/shipment.h"

namespace tarvo {

QList<ShipmentStatus> ShipmentTransitionRules::legalTargets(ShipmentStatus current) {
    using S = ShipmentStatus;
    // Without a default label, a compiler that checks enum switches can point out a status added
    // without a rule.
    switch (current) {
    case S::created:
    case S::pendingPickup:
        return {S::inWarehouse};
    case S::inWarehouse:
        return {S::processing, S::lost, S::damaged};
    case S::processing:
        return {S::inWarehouse, S::rescheduled, S::lost, S::damaged};
    case S::outForDelivery:
        return {S::rescheduled, S::lost, S::damaged};
    case S::rescheduled:
        return {S::inWarehouse, S::lost, S::damaged};
    case S::notReceivedFromCourier:
    case S::lineInWarehouse:
        return {S::lost, S::damaged};
    case S::delivered:
    case S::partialDelivered:
    case S::returned:
    case S::returnInWarehouse:
    case S::returnedToMerchant:
    case S::lost:
    case S::damaged:
        break;
    }
    return {};
}

QList<ShipmentStatus> ShipmentTransitionRules::commonLegalTargets(const QList<Shipment>& shipments) {
    if (shipments.isEmpty()) return {};
    QList<ShipmentStatus> common = legalTargets(shipments.first().status);
    // Targets can only drop out, so the loop stops once none is left. A processing shipment with a
    // rescheduled one keeps inWarehouse, lost and damaged; adding a delivered one empties the
    // list.
    for (qsizetype index = 1; index < shipments.size() && !common.isEmpty(); ++index) {
        const QList<ShipmentStatus> allowed = legalTargets(shipments[index].status);
        common.removeIf([&allowed](ShipmentStatus target) { return !allowed.contains(target); });
    }
    return common;
}

}  // namespace tarvo
