#pragma once

#include "core/utils/json.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <optional>

namespace tarvo {

class LaravelTarvoBackend;

// The company's outside connections on the backend: WhatsApp, partner API keys, logs and webhooks, and
// e-commerce stores. Object answers are the answer's "data" object, else an empty object. Some answers
// carry secrets (a new API key, a webhook signing secret): they go to the caller and nowhere else.
// Ids go into paths as one encoded segment each; an empty id, "." or ".." is refused with
// InvalidPathSegment before any request. A returned task does not refer to this object, which may go
// as soon as the call returns.
class LaravelIntegrationsApi {
public:
    explicit LaravelIntegrationsApi(LaravelTarvoBackend& backend) : backend_(backend) {}

    // Without a company id no query is sent.
    QCoro::Task<QList<Json>> whatsappTemplates(const std::optional<QString>& companyId);
    QCoro::Task<Json> storeWhatsappTemplate(Json body);
    // The command's "action" names the gateway operation; its other fields go with it.
    QCoro::Task<Json> whatsappGateway(Json command);
    QCoro::Task<Json> getWhatsappCloudSettings(const QString& companyId);
    QCoro::Task<Json> updateWhatsappCloudSettings(Json body);
    // The answer's "data" object, else the whole answer: the test result may come unwrapped.
    QCoro::Task<Json> testWhatsappCloudApi(Json body);

    QCoro::Task<QList<Json>> apiKeys();
    QCoro::Task<Json> createApiKey(Json body);
    QCoro::Task<void> revokeApiKey(const QString& keyId);
    QCoro::Task<QList<Json>> apiLogs();
    QCoro::Task<QList<Json>> webhookEndpoints();
    QCoro::Task<Json> createWebhookEndpoint(Json body);
    QCoro::Task<Json> updateWebhookEndpoint(const QString& endpointId, Json body);
    // Filters: a JSON object (null entries left out) or null for none.
    QCoro::Task<QList<Json>> webhookEndpointDeliveries(const Json& filters);
    QCoro::Task<void> retryPartnerWebhook(const QString& deliveryId);

    QCoro::Task<QList<Json>> stores();
    QCoro::Task<Json> connectStore(Json body);
    // `action` is "validate-woocommerce" or "validate-shopify".
    QCoro::Task<Json> validateStore(const QString& storeId, const QString& action);
    // The number of orders synchronised; a "synced" that is no number fails with TypeError.
    QCoro::Task<qint64> syncStore(const QString& storeId);
    QCoro::Task<QList<Json>> orders(const QString& storeId);
    // The id of the shipment created for the order; empty when the answer names none.
    QCoro::Task<QString> delegateOrder(const QString& storeId, const QString& orderId, Json body);
    // At most `limit` deliveries.
    QCoro::Task<QList<Json>> storeDeliveries(const QString& storeId, int limit = 100);
    QCoro::Task<Json> replayWebhookDelivery(const QString& storeId, const QString& deliveryId);
    // The address the user authorises the store at; an answer without one fails with StateError.
    QCoro::Task<QString> startShopifyOAuth(Json body);

private:
    LaravelTarvoBackend& backend_;
};

}  // namespace tarvo
