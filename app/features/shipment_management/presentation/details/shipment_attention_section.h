#pragma once

#include "features/shipment/data/models/shipment.h"
#include "framework/state/consumer_view.h"

namespace tarvo {

// What staff should look at first on a shipment's page, one tinted row per notice (critical red, warning
// amber), in the inspector's order. It follows the shipment's attempts: while they load or when they
// failed the notices are worked out without them. Hidden while there is nothing to say.
class ShipmentAttentionSection : public ConsumerView {
    Q_OBJECT
public:
    explicit ShipmentAttentionSection(Shipment shipment, QWidget* parent = nullptr);

protected:
    void retranslateUi() override;

private:
    void refresh();

    Shipment shipment_;
    QWidget* rows_;
};

}  // namespace tarvo
