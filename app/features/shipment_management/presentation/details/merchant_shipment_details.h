#pragma once

#include <functional>

class QWidget;

namespace tarvo {

struct Shipment;

// The whole details page a merchant sees: status, consignee, payment and service, and a note that
// internal records stay hidden; no history, money card or actions.
QWidget* merchantShipmentDetails(const Shipment& shipment, std::function<void()> goBack);

}  // namespace tarvo
