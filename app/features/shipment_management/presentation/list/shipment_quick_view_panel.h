#pragma once

#include "features/shipment/data/models/merchant_settlement_state.h"
#include "features/shipment/data/models/shipment.h"
#include "features/shipment_management/presentation/list/shipment_row_actions.h"
#include "framework/view/view.h"

#include <functional>
#include <optional>

namespace tarvo {

class AppButton;
class RebuiltRegion;
class ThemedText;

// The side panel of the shipment table: one shipment's essentials, its actions and its latest events,
// leading to the full details page. A row of the current page shows at once (with its settlement badge);
// any other shipment is read by id, with loading, a failure with retry and "unavailable" in its place.
class ShipmentQuickViewPanel : public View {
    Q_OBJECT
public:
    static constexpr int minimumWidth = 360;
    static constexpr int maximumWidth = 440;
    static constexpr int factLabelWidth = 116;  // the facts' label column

    struct Inputs {
        QString shipmentId;
        std::optional<Shipment> row;  // the page's row; none: read by id
        bool merchantView = false;
        bool canManage = false;    // status, edit, courier and delete
        bool canDiscount = false;  // the shipping discount
        ShipmentRowHandlers handlers;
        std::optional<MerchantSettlementState> settlementState;
        bool settlementLoading = false;
        std::function<void()> close;
        std::function<void()> openFullPage;
    };

    explicit ShipmentQuickViewPanel(Inputs inputs, QWidget* parent = nullptr);

    // The panel's width beside a table of that available width: 32 % of it, held to the bounds.
    static int widthFor(int availableWidth);

protected:
    void retranslateUi() override;

private:
    void showShipment(const std::optional<Shipment>& shipment);
    QWidget* buildContent(const Shipment& shipment) const;
    QWidget* buildActions(const Shipment& shipment) const;
    QWidget* buildFacts(const Shipment& shipment) const;
    QWidget* buildConsignee(const Shipment& shipment) const;
    QWidget* buildMoney(const Shipment& shipment) const;

    Inputs inputs_;
    std::optional<Shipment> shown_;
    ThemedText* tracking_;
    RebuiltRegion* content_;
    AppButton* openFull_;
};

}  // namespace tarvo
