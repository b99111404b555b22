#pragma once

#include "features/shipment/data/models/shipment.h"
#include "framework/state/consumer_view.h"

namespace tarvo {

// The shipment's summary: creation time, service, destination, merchant, consignee, courier and custody
// hub, and the hub a branch transfer is taking it to while it is on one. That last row follows the
// shipment's branch state and is left out while the state loads, when it failed or when there is none.
class ShipmentSummaryCard : public ConsumerView {
    Q_OBJECT
public:
    explicit ShipmentSummaryCard(Shipment shipment, QWidget* parent = nullptr);

protected:
    void retranslateUi() override;

private:
    void refresh();

    Shipment shipment_;
    QWidget* facts_;
};

}  // namespace tarvo
