#pragma once

#include "features/shipment/data/models/shipment.h"
#include "framework/state/consumer_view.h"

namespace tarvo {

// Where a shipment's money stands, read-only: the COD and shipping fee at once, then who holds the parcel,
// the money state, what the courier recorded and the merchant's settlement, as the backend reports them.
class ShipmentMoneyCard : public ConsumerView {
    Q_OBJECT
public:
    explicit ShipmentMoneyCard(Shipment shipment, QWidget* parent = nullptr);

protected:
    void retranslateUi() override;

private:
    void refresh();

    Shipment shipment_;
    QWidget* custody_;
};

}  // namespace tarvo
