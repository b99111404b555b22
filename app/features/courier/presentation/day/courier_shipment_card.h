#pragma once

#include "features/courier/presentation/day/courier_card_rules.h"
#include "features/shipment/data/models/shipment.h"
#include "framework/view/view.h"

#include <functional>

namespace tarvo {

class AppStatusChip;
class ThemedText;
class TintedIconView;

// What a card's buttons do, for the shipment the card shows when pressed.
struct CourierShipmentActions {
    std::function<void(const Shipment&)> call;
    std::function<void(const Shipment&)> whatsApp;
    std::function<void(const Shipment&)> map;
    std::function<void(const Shipment&)> delivered;
    std::function<void(const Shipment&)> partial;
    std::function<void(const Shipment&)> notDelivered;
};

// One shipment of the courier's lists: tracking number and consignee, the status and what to know of the
// consignee, the amount to collect, phone and address, the inspection, partial-delivery and attempt
// pills, the staff's notes, and call, WhatsApp and map. An active card (the day's list) also offers
// delivered and not delivered, and partial when the shipment allows it; a history card does not.
// A row of the workspace's lazy lists: made once, then shown for one shipment after another.
class CourierShipmentCard : public View {
    Q_OBJECT
public:
    CourierShipmentCard(bool active, CourierShipmentActions actions, QWidget* parent = nullptr);
    CourierShipmentCard(Shipment shipment, bool active, QString statusLabel, CourierShipmentActions actions,
                        QWidget* parent = nullptr);

    // Everything the card shows, and what its buttons act on, comes from the shipment last set.
    void setShipment(const Shipment& shipment, const QString& statusLabel);
    const Shipment& shipment() const { return shipment_; }
    bool isActive() const { return active_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Shipment shipment_;
    bool active_;
    CourierShipmentActions actions_;
    CourierCustomerSignal signal_;
    ThemedText* tracking_;
    ThemedText* customer_;
    AppStatusChip* status_;
    TintedIconView* signalIcon_;
    ThemedText* signalText_;
    ThemedText* amount_;
    ThemedText* phone_;
    ThemedText* place_;
    ThemedText* inspection_;
    ThemedText* partialPolicy_;
    ThemedText* attempts_;
    QWidget* notes_;
    ThemedText* notesText_;
    QWidget* partial_ = nullptr;
};

}  // namespace tarvo
