#pragma once

#include "features/ecommerce/data/models/ecommerce_webhook_delivery.h"
#include "framework/view/view.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <functional>

namespace tarvo {

class AppButton;
class RebuiltRegion;

// The webhook health card: counts by state over every delivery given, then a tile for each of the first
// 25 in the order given, with a safe replay for those the backend marks replayable. Keeps no state of
// its own but what it is given; every replay button is disabled while busy.
class EcommerceWebhookDeliveriesSection : public View {
    Q_OBJECT
public:
    static constexpr int shownTiles = 25;

    explicit EcommerceWebhookDeliveriesSection(std::function<void(const EcommerceWebhookDelivery&)> onReplay,
                                               QWidget* parent = nullptr);

    void setDeliveries(QList<EcommerceWebhookDelivery> deliveries);
    void setBusy(bool busy);
    qsizetype deliveryCount() const { return deliveries_.size(); }

private:
    QWidget* drawCard();
    QWidget* tile(const EcommerceWebhookDelivery& delivery);

    std::function<void(const EcommerceWebhookDelivery&)> onReplay_;
    QList<EcommerceWebhookDelivery> deliveries_;
    QList<QPointer<AppButton>> replays_;
    RebuiltRegion* card_;
    bool busy_ = false;
};

}  // namespace tarvo
