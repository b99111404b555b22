#pragma once

#include <optional>

class QWidget;

namespace tarvo {

struct Shipment;
struct MerchantSettlementState;

// The chip of a shipment on its way to a hub ("Hub #4", its manifest in the tooltip); null when it is not.
QWidget* shipmentInTransitBadge(const Shipment& shipment);

// The chip of the shipment's merchant settlement, its description as the tooltip.
QWidget* merchantSettlementBadge(const Shipment& shipment, const std::optional<MerchantSettlementState>& state,
                                 bool loading);

}  // namespace tarvo
