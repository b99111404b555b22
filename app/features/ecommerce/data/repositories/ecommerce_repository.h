#pragma once

#include "core/utils/json.h"
#include "features/ecommerce/data/models/ecommerce_integration.h"
#include "features/ecommerce/data/models/ecommerce_order.h"
#include "features/ecommerce/data/models/ecommerce_webhook_delivery.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <functional>

namespace tarvo {

// The merchant's linked stores, their pulled orders and received webhook calls, over the backend. Holds
// no state but the clock that times records without a time; the signed-in token names the account, so
// no merchant id is sent. Lists keep the answer's order; one unreadable record fails the whole list or
// operation with TypeError; backend failures reach the caller unchanged. Store credentials go in the
// connect request to the backend only, never into a log, an error text or the device.
class EcommerceRepository {
public:
    explicit EcommerceRepository(std::function<QDateTime()> clock = {});

    QCoro::Task<QList<EcommerceIntegration>> getIntegrations() const;
    // Per store of the store list, one after another, appended in order; the first failure fails all.
    QCoro::Task<QList<EcommerceOrder>> getOrders() const;
    // As getOrders, at most 200 deliveries a store.
    QCoro::Task<QList<EcommerceWebhookDelivery>> getWebhookDeliveries() const;

    // Sends the credentials as "consumerKey" and "consumerSecret".
    QCoro::Task<EcommerceIntegration> connectWooCommerce(QString consumerKey, QString consumerSecret, QString storeName,
                                                         QString storeUrl) const;
    // Sends "apiKey", and "webhookSecret" only when it is not blank.
    QCoro::Task<EcommerceIntegration> connectEasyOrders(QString apiKey, QString storeName, QString storeIdOrUrl,
                                                        QString webhookSecret) const;
    // The address the user approves the store at.
    QCoro::Task<QString> startShopifyOAuth(QString shopDomain, QString storeName) const;
    QCoro::Task<Json> validateWooConnection(QString storeId) const;
    QCoro::Task<Json> validateShopifyConnection(QString storeId) const;
    // The number of orders pulled.
    QCoro::Task<qint64> syncIntegration(QString storeId) const;
    // Goes to the order's own store; the new shipment's id, empty when the answer names none. An order
    // that names no store fails with StateError before any request.
    QCoro::Task<QString> delegateOrderToShipment(EcommerceOrder order) const;
    // Goes to the delivery's own store; one that names no store fails with StateError before any request.
    QCoro::Task<void> replayWebhookDelivery(EcommerceWebhookDelivery delivery) const;

    // The host of a typed store address, or the text itself when it has none.
    static QString storeDomainOf(const QString& typed);

private:
    QDateTime now() const;

    std::function<QDateTime()> clock_;
};

}  // namespace tarvo
