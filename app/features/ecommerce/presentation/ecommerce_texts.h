#pragma once

#include "core/utils/json.h"
#include "features/ecommerce/data/models/ecommerce_order.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// The page's one date format, in local time.
QString ecommerceTimeText(const QDateTime& at);

// The store kind of an order: "Shopify", "EasyOrders", and "WooCommerce" for any other value.
QString orderProviderLabel(const QString& provider);
// The store kind of a webhook delivery: the three kinds by name, any other value unchanged.
QString webhookProviderLabel(const QString& provider);
// "-" for none, else the first two names joined by ", ", then " +" and the number of the others.
QString orderItemsLabel(const QList<EcommerceOrderItem>& items);
// The amount in the money format of the language in force: a code of the currency table (trimmed, any
// case) as that currency, none as the currency in force, any other code after the number as written.
QString orderTotalText(double amount, const std::optional<QString>& currency);
// Why an order's shipment button is or is not offered.
QString orderShipmentTooltip(const EcommerceOrder& order);

// The look of a webhook delivery's processing state; an unknown state shows its own text.
struct WebhookDeliveryLook {
    QString label;
    QString icon;
    quint32 colour;
};
WebhookDeliveryLook webhookDeliveryLook(const QString& status);
// "المحاولات: " with the attempts made and allowed.
QString webhookAttemptsText(qint64 made, qint64 allowed);
// The store name, else the kind; then the store's order number, else a word for none.
QString webhookDeliveryTitle(const std::optional<QString>& storeName, const QString& provider,
                          const std::optional<QString>& orderNumber);
// The event, else "order update"; then the arrival time.
QString webhookDeliverySubtitle(const std::optional<QString>& eventType, const QDateTime& receivedAt);

// One line of a store card's connection facts.
struct StoreFactLine {
    QString text;
    bool alarming = false;  // shown in red
    int maxLines = 1;
};
// WooCommerce: the API line always, then what the last test said.
QList<StoreFactLine> wooFactLines(const std::optional<Json>& lastTest);
// Shopify: what the store's settings hold, then what the last test said. The scopes line may break after
// any of its commas.
QList<StoreFactLine> shopifyFactLines(const Json& settings, const std::optional<Json>& lastTest);

// The store card's line on its last order pull.
QString lastPullText(const std::optional<QDateTime>& lastSyncAt);
// The snackbars of the page's changes.
QString ordersPulledText(qint64 count);
QString shipmentMadeText(const QString& orderName);

// Where EasyOrders sends its webhook calls: the backend's base address without trailing slashes.
QString easyOrdersWebhookUrl(const QString& baseUrl);

}  // namespace tarvo
