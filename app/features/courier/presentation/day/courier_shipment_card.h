#pragma once

#include "features/shipment/data/models/shipment.h"
#include "framework/view/view.h"

#include <functional>

namespace tarvo {

// What a card's buttons do for its shipment.
struct CourierShipmentActions {
    std::function<void()> call;
    std::function<void()> whatsApp;
    std::function<void()> map;
    std::function<void()> delivered;
    std::function<void()> partial;
    std::function<void()> notDelivered;
};

// One shipment of the courier's lists: tracking number and consignee, the status and what to know of the
// consignee, the amount to collect, phone and address, the inspection, partial-delivery and attempt
// pills, the staff's notes, and call, WhatsApp and map. An active card (the day's list) also offers
// delivered and not delivered, and partial when the shipment allows it; a history card does not.
class CourierShipmentCard : public View {
    Q_OBJECT
public:
    CourierShipmentCard(Shipment shipment, bool active, QString statusLabel, CourierShipmentActions actions,
                        QWidget* parent = nullptr);

    const Shipment& shipment() const { return shipment_; }
    bool isActive() const { return active_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Shipment shipment_;
    bool active_;
};

}  // namespace tarvo
