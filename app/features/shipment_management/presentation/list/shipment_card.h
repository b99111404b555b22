#pragma once

#include "features/shipment/data/models/merchant_settlement_state.h"
#include "framework/view/view.h"

#include <optional>

namespace tarvo {

struct Shipment;
struct ShipmentRowHandlers;
struct ShipmentRowActionPlan;

// One shipment of a narrow list: waybill (with its checkbox when rows can be selected), status, actions,
// consignee, city and phone, the settlement badge and the two amounts.
class ShipmentCard : public View {
    Q_OBJECT
public:
    struct Look {
        bool selectable = false;
        bool selected = false;
        bool highlighted = false;
        std::optional<MerchantSettlementState> settlement;
        bool settlementLoading = false;
    };

    ShipmentCard(const Shipment& shipment, const Look& look, const ShipmentRowActionPlan& actions,
                 const ShipmentRowHandlers& handlers, QWidget* parent = nullptr);
};

}  // namespace tarvo
