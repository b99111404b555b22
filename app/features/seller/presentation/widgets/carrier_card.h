#pragma once

#include "features/seller/data/models/seller_carrier.h"

#include <functional>

class QWidget;

namespace tarvo {

// What a carrier card's buttons and menu do with its carrier.
struct CarrierCardActions {
    std::function<void(const SellerCarrier&)> recordTransfer;
    std::function<void(const SellerCarrier&)> handOrders;
    std::function<void(const SellerCarrier&)> uploadSheet;
    std::function<void(const SellerCarrier&)> governorates;
    std::function<void(const SellerCarrier&)> edit;
    std::function<void(const SellerCarrier&)> toggle;
};

// One carrier on the overview: its name and number (and "Stopped"), the period's handed, delivered,
// returned and still-out counts, the delivery rate with its bar and the delivery time, the returns not
// yet back, its money (all time) with the balance it holds or the shop owes, and its actions. A stopped
// carrier cannot be handed orders.
QWidget* carrierCard(const SellerCarrier& carrier, const CarrierCardActions& actions);

}  // namespace tarvo
