/*
 * Sends each store operation to the backend through a newly built API object and turns the JSON
 * answers into typed records. The order and delivery lists first fetch the store list and then ask
 * store by store, so three stores take four API calls. The two direct connect calls share one body
 * builder and add their own credentials to it. Actions on an order or a delivery need its store id
 * for the call, so they test it first.
 */
#include "features/ecommerce/data/repositories/ecommerce_repository.h"

#include "core/network/laravel/apis/laravel_integrations_api.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/utils/state_error.h"

#include <QtCore/QUrl>

namespace tarvo {

namespace {

LaravelIntegrationsApi api() { return LaravelIntegrationsApi(LaravelScope::backend()); }

// These shared keys are in snake case, while the callers add the credential keys in camel case;
// keep each spelling as it is.
Json connectBody(const QString& provider, const QString& storeName, const QString& storeUrl) {
    Json body = Json::object();
    body["provider"] = provider;
    body["store_name"] = storeName;
    body["store_url"] = storeUrl;
    body["store_domain"] = EcommerceRepository::storeDomainOf(storeUrl);
    body["auth_type"] = u"api_key"_s;
    return body;
}

}  // namespace

EcommerceRepository::EcommerceRepository(std::function<QDateTime()> clock) : clock_(std::move(clock)) {}

// The constructor's default is an empty function, and calling that would throw, so it is tested
// first.
QDateTime EcommerceRepository::now() const { return clock_ ? clock_() : QDateTime::currentDateTime(); }

QString EcommerceRepository::storeDomainOf(const QString& typed) {
    const QUrl url(typed, QUrl::StrictMode);
    // QUrl reads a bare domain typed without a scheme as a path, so the host is empty and the
    // typed text comes back. When a host is found, the scheme, port and path are dropped.
    if (url.isValid() && !url.host().isEmpty()) return url.host();
    return typed;
}

QCoro::Task<QList<EcommerceIntegration>> EcommerceRepository::getIntegrations() const {
    const QList<Json> rows = co_await api().stores();
    // Read once, after the answer, so that the rows of one list share the same fallback moment.
    const QDateTime at = now();
    QList<EcommerceIntegration> stores;
    stores.reserve(rows.size());
    for (const Json& row : rows) stores.append(EcommerceIntegration::fromJson(row, at));
    co_return stores;
}

QCoro::Task<QList<EcommerceOrder>> EcommerceRepository::getOrders() const {
    // Builds on getIntegrations, so one unreadable store record fails the order list before any
    // orders are requested.
    const QList<EcommerceIntegration> stores = co_await getIntegrations();
    QList<EcommerceOrder> orders;
    for (const EcommerceIntegration& store : stores) {
        const QList<Json> rows = co_await api().orders(store.id);
        for (const Json& row : rows) orders.append(EcommerceOrder::fromJson(row));
    }
    co_return orders;
}

QCoro::Task<QList<EcommerceWebhookDelivery>> EcommerceRepository::getWebhookDeliveries() const {
    const QList<EcommerceIntegration> stores = co_await getIntegrations();
    QList<EcommerceWebhookDelivery> deliveries;
    for (const EcommerceIntegration& store : stores) {
        const QList<Json> rows = co_await api().storeDeliveries(store.id, 200);
        // Read anew for each store once its rows have arrived, so fallback times can differ
        // between stores but not within one.
        const QDateTime at = now();
        for (const Json& row : rows) deliveries.append(EcommerceWebhookDelivery::fromJson(row, at));
    }
    co_return deliveries;
}

// The texts are taken by value so that the coroutine owns them; a reference could dangle once it
// suspends.
QCoro::Task<EcommerceIntegration> EcommerceRepository::connectWooCommerce(QString consumerKey, QString consumerSecret,
                                                                          QString storeName, QString storeUrl) const {
    Json body = connectBody(u"woocommerce"_s, storeName, storeUrl);
    // Without them the backend cannot reach the store.
    body["consumerKey"] = consumerKey;
    body["consumerSecret"] = consumerSecret;
    const Json created = co_await api().connectStore(std::move(body));
    co_return EcommerceIntegration::fromJson(created, now());
}

QCoro::Task<EcommerceIntegration> EcommerceRepository::connectEasyOrders(QString apiKey, QString storeName,
                                                                         QString storeIdOrUrl,
                                                                         QString webhookSecret) const {
    // A plain store id has no host, so "store_url" and "store_domain" then carry the same text.
    Json body = connectBody(u"easyorders"_s, storeName, storeIdOrUrl);
    body["apiKey"] = apiKey;
    // Trimming only decides whether the secret is sent; the text itself goes out with its outer
    // spaces.
    if (!webhookSecret.trimmed().isEmpty()) body["webhookSecret"] = webhookSecret;
    const Json created = co_await api().connectStore(std::move(body));
    co_return EcommerceIntegration::fromJson(created, now());
}

QCoro::Task<QString> EcommerceRepository::startShopifyOAuth(QString shopDomain, QString storeName) const {
    Json body = Json::object();
    body["storeName"] = storeName;
    body["storeDomain"] = shopDomain;
    co_return co_await api().startShopifyOAuth(std::move(body));
}

QCoro::Task<Json> EcommerceRepository::validateWooConnection(QString storeId) const {
    co_return co_await api().validateStore(storeId, u"validate-woocommerce"_s);
}

QCoro::Task<Json> EcommerceRepository::validateShopifyConnection(QString storeId) const {
    co_return co_await api().validateStore(storeId, u"validate-shopify"_s);
}

QCoro::Task<qint64> EcommerceRepository::syncIntegration(QString storeId) const {
    co_return co_await api().syncStore(storeId);
}

QCoro::Task<QString> EcommerceRepository::delegateOrderToShipment(EcommerceOrder order) const {
    // Another store's id would ask the backend for an order it does not hold there.
    if (order.integrationId.isEmpty()) throw StateError(u"The order names no store"_s);
    Json body = Json::object();
    // The cost of 0 and the weight of 1 are the same for every order; nothing is taken from the
    // order's own fields.
    body["shipping_cost"] = 0.0;
    body["weight"] = 1.0;
    co_return co_await api().delegateOrder(order.integrationId, order.id, std::move(body));
}

QCoro::Task<void> EcommerceRepository::replayWebhookDelivery(EcommerceWebhookDelivery delivery) const {
    // The id is optional, so it is tested for presence before its content; the dereference below
    // relies on this check.
    if (!delivery.integrationId || delivery.integrationId->isEmpty())
        throw StateError(u"The webhook delivery names no store"_s);
    co_await api().replayWebhookDelivery(*delivery.integrationId, delivery.deliveryId);
}

}  // namespace tarvo
