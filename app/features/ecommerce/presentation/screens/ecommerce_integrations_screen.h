#pragma once

#include "features/ecommerce/data/models/ecommerce_integration.h"
#include "features/ecommerce/data/models/ecommerce_order.h"
#include "features/ecommerce/data/models/ecommerce_webhook_delivery.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <qcoro/qcorotask.h>

namespace tarvo {

class AppButton;
class AppIconButton;
class EcommerceIntegrationCard;
class EcommerceOrdersSection;
class EcommerceWebhookDeliveriesSection;
class RebuiltRegion;

// The merchant's linked stores ("/merchant/ecommerce", inside the shell): the store cards, the webhook
// health card and the pulled orders, each block with its own loading, error and empty state. The lists
// stay cached between visits. While the controller is busy the page's change controls are disabled; the
// refresh key and the empty block's connect button stay usable.
class EcommerceIntegrationsScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit EcommerceIntegrationsScreen(QWidget* parent = nullptr);

    // Reads the three lists again and completes once all three have answered, each with data or error.
    QCoro::Task<> refresh();
    bool isRefreshing() const { return refreshing_; }
    // Opens the connect dialog and completes when it closes.
    QCoro::Task<> openConnectDialog();

    EcommerceOrdersSection* ordersSection() const { return orders_; }
    EcommerceWebhookDeliveriesSection* deliveriesSection() const { return deliveries_; }
    // The store cards made so far.
    qsizetype storeCardCount() const { return cards_.size(); }

private:
    QWidget* storeCards();
    void addStoreCards(QWidget* wrap, qsizetype from);
    void showBusy(bool busy);
    void enableHeader();
    QCoro::Task<> sync(EcommerceIntegration store);
    QCoro::Task<> delegate(EcommerceOrder order);
    QCoro::Task<> replay(EcommerceWebhookDelivery delivery);

    QList<EcommerceIntegration> stores_;
    QList<QPointer<EcommerceIntegrationCard>> cards_;
    RebuiltRegion* storesRegion_;
    EcommerceWebhookDeliveriesSection* deliveries_;
    EcommerceOrdersSection* orders_;
    AppButton* connect_;
    AppIconButton* refresh_;
    bool busy_ = false;
    bool refreshing_ = false;
};

}  // namespace tarvo
