#pragma once

#include "core/utils/json.h"
#include "features/ecommerce/data/models/ecommerce_order.h"
#include "features/ecommerce/data/models/ecommerce_webhook_delivery.h"
#include "framework/state/controller.h"
#include "framework/state/notifier_provider.h"

#include <QtCore/QString>
#include <qcoro/qcorotask.h>

namespace tarvo {

// Every change of the store integrations. Each change turns the shared state to loading, then idle or
// the error, and returns its own outcome to its caller; only a change that succeeded invalidates the
// lists it changed. The validations leave the state alone and invalidate nothing. Overlapping changes
// are neither queued nor refused: the screens disable their controls while it is loading.
class EcommerceController : public Controller<> {
public:
    // Invalidate the stores.
    QCoro::Task<ActionOutcome<>> connectWooCommerce(QString consumerKey, QString consumerSecret, QString storeName,
                                                    QString storeUrl);
    QCoro::Task<ActionOutcome<>> connectEasyOrders(QString apiKey, QString storeName, QString storeIdOrUrl,
                                                   QString webhookSecret);
    // The approval address; invalidates nothing.
    QCoro::Task<ActionOutcome<QString>> startShopifyOAuth(QString shopDomain, QString storeName);
    // The count pulled; invalidates the stores, then the orders.
    QCoro::Task<ActionOutcome<qint64>> syncIntegration(QString storeId);
    // Invalidates the orders.
    QCoro::Task<ActionOutcome<>> delegateOrderToShipment(EcommerceOrder order);
    // Invalidates the deliveries, the stores, then the orders.
    QCoro::Task<ActionOutcome<>> replayWebhookDelivery(EcommerceWebhookDelivery delivery);

    // The result object; a failure is thrown to the caller alone.
    QCoro::Task<Json> validateWooConnection(QString storeId);
    QCoro::Task<Json> validateShopifyConnection(QString storeId);
};

// Lives for the process and starts idle; the screens treat its loading state as busy.
extern const NotifierProvider<EcommerceController> ecommerceControllerProvider;

}  // namespace tarvo
