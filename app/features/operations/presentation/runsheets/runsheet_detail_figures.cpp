/*
 * Sorts a runsheet's shipments into three groups by status in one pass, so that delivered,
 * returned and missing add up to the number of shipments.
 */
#include "features/operations/presentation/runsheets/runsheet_detail_figures.h"

namespace tarvo {

RunsheetDetailFigures RunsheetDetailFigures::of(const QList<Shipment>& shipments) {
    RunsheetDetailFigures figures;
    figures.shipments = int(shipments.size());
    for (const Shipment& shipment : shipments) {
        switch (shipment.status) {
        case ShipmentStatus::delivered:
        case ShipmentStatus::partialDelivered:
            ++figures.delivered;
            figures.collected += shipment.amountToCollect;
            break;
        case ShipmentStatus::returned:
        case ShipmentStatus::returnInWarehouse:
        case ShipmentStatus::returnedToMerchant:
            ++figures.returned;
            break;
        default:
            break;
        }
    }
    // With 10 shipments, 6 delivered, 1 partially delivered and 2 returned, this gives 10 - 7 - 2
    // = 1.
    figures.missing = figures.shipments - figures.delivered - figures.returned;
    return figures;
}

}  // namespace tarvo
