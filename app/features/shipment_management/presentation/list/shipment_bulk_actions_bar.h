#pragma once

#include <QtWidgets/QWidget>
#include <functional>

namespace tarvo {

// What the bar above the table offers for the selected shipments; an action left empty is not offered.
struct ShipmentBulkActions {
    std::function<void(int)> copiesChanged;
    std::function<void()> assign;  // a courier, or in seller mode a carrier
    std::function<void()> createRunsheet;
    std::function<void()> redistribute;
    std::function<void()> print;
    std::function<void()> clear;
    std::function<void()> status;
    std::function<void()> remove;
    std::function<void()> reassign;
    std::function<void()> exportSheet;
};

// The selection bar of the shipment table: the count and COD total of the selected shipments of the page,
// the copies per waybill with the pages they make, and the bulk actions. Takes no room while nothing is
// selected.
QWidget* shipmentBulkActionsBar(int count, double totalCod, int copies, bool sellerMode,
                                const ShipmentBulkActions& actions);

}  // namespace tarvo
