/*
 * Sends the WhatsApp, API key, webhook and store requests of the integrations screens to the
 * Laravel backend. Each method turns its arguments into a path, query or body at once and returns
 * the task of a helper that shapes the answer into a list, an object, a count, a single text or
 * nothing. No method of the class is a coroutine, so arguments taken by reference are used up
 * before the call returns. For the same reason, whatever building a path throws is raised at the
 * call and not when the task is awaited.
 */
#include "core/network/laravel/laravel_integrations_api.h"

#include "core/network/laravel/laravel_answer_shapes.h"
#include "core/network/laravel/laravel_answer_tasks.h"
#include "core/network/laravel/laravel_api_endpoints.h"
#include "core/network/laravel/laravel_path.h"
#include "core/network/laravel/laravel_query_encoding.h"
#include "core/network/laravel/laravel_tarvo_backend.h"
#include "core/utils/state_error.h"

namespace tarvo {

namespace {
const QString kWhatsappTemplates = u"/api/v1/whatsapp/templates"_s;
const QString kWhatsappCloudSettings = u"/api/v1/whatsapp/cloud-settings"_s;
const QString kApiKeys = u"/api/v1/integrations/api-keys"_s;
const QString kWebhookEndpoints = u"/api/v1/integrations/webhook-endpoints"_s;
const QString kWebhookDeliveries = u"/api/v1/integrations/webhook-deliveries"_s;
const QString kStores = u"/api/v1/integrations/stores"_s;

// An empty address is treated as a failed start and raises StateError when the task is awaited, so
// callers that get a text always have something to open. A failure of the request itself passes
// through unchanged.
QCoro::Task<QString> authorizationUrlOf(QCoro::Task<Json> pending) {
    const auto address = idField(objectOrEmpty(co_await std::move(pending)), "authorizationUrl");
    if (address.isEmpty()) throw StateError(u"Invalid Shopify OAuth response"_s);
    co_return address;
}
}  // namespace

// Without a company the request carries no query at all. A company id that is set but empty is
// still sent as an empty company_id.
QCoro::Task<QList<Json>> LaravelIntegrationsApi::whatsappTemplates(const std::optional<QString>& companyId) {
    std::optional<QueryParams> query;
    if (companyId) query = QueryParams{{u"company_id"_s, *companyId}};
    return awaitObjectList(backend_.get(kWhatsappTemplates, std::move(query)));
}

QCoro::Task<Json> LaravelIntegrationsApi::storeWhatsappTemplate(Json body) {
    return awaitObjectOrEmpty(backend_.post(kWhatsappTemplates, std::move(body)));
}

QCoro::Task<Json> LaravelIntegrationsApi::whatsappGateway(Json command) {
    return awaitObjectOrEmpty(backend_.post(u"/api/v1/whatsapp/gateway"_s, std::move(command)));
}

// Here the company is mandatory and goes into the query even when the text is empty.
QCoro::Task<Json> LaravelIntegrationsApi::getWhatsappCloudSettings(const QString& companyId) {
    QueryParams query{{u"company_id"_s, companyId}};
    return awaitObjectOrEmpty(backend_.get(kWhatsappCloudSettings, std::move(query)));
}

QCoro::Task<Json> LaravelIntegrationsApi::updateWhatsappCloudSettings(Json body) {
    return awaitObjectOrEmpty(backend_.put(kWhatsappCloudSettings, std::move(body)));
}

QCoro::Task<Json> LaravelIntegrationsApi::testWhatsappCloudApi(Json body) {
    return awaitObjectOrWhole(backend_.post(u"/api/v1/whatsapp/test-cloud-api"_s, std::move(body)));
}

QCoro::Task<QList<Json>> LaravelIntegrationsApi::apiKeys() {
    return awaitObjectList(backend_.get(kApiKeys));
}

QCoro::Task<Json> LaravelIntegrationsApi::createApiKey(Json body) {
    return awaitObjectOrEmpty(backend_.post(kApiKeys, std::move(body)));
}

// There is no answer to shape, so the backend's own task is returned directly.
QCoro::Task<void> LaravelIntegrationsApi::revokeApiKey(const QString& keyId) {
    return backend_.deleteResource(memberPath(kApiKeys, keyId));
}

QCoro::Task<QList<Json>> LaravelIntegrationsApi::apiLogs() {
    return awaitObjectList(backend_.get(u"/api/v1/integrations/api-logs"_s, QueryParams{}));
}

QCoro::Task<QList<Json>> LaravelIntegrationsApi::webhookEndpoints() {
    return awaitObjectList(backend_.get(kWebhookEndpoints));
}

QCoro::Task<Json> LaravelIntegrationsApi::createWebhookEndpoint(Json body) {
    return awaitObjectOrEmpty(backend_.post(kWebhookEndpoints, std::move(body)));
}

QCoro::Task<Json> LaravelIntegrationsApi::updateWebhookEndpoint(const QString& endpointId, Json body) {
    return awaitObjectOrEmpty(backend_.patch(memberPath(kWebhookEndpoints, endpointId), std::move(body)));
}

QCoro::Task<QList<Json>> LaravelIntegrationsApi::webhookEndpointDeliveries(const Json& filters) {
    return awaitObjectList(backend_.get(kWebhookDeliveries, filtersToQuery(filters)));
}

// The answer is dropped, so callers learn nothing about the new state of the delivery;
// webhookEndpointDeliveries has to be read again for that.
QCoro::Task<void> LaravelIntegrationsApi::retryPartnerWebhook(const QString& deliveryId) {
    return awaitAndDrop(backend_.post(memberPath(kWebhookDeliveries, deliveryId, u"/retry"_s)));
}

QCoro::Task<QList<Json>> LaravelIntegrationsApi::stores() {
    return awaitObjectList(backend_.get(kStores));
}

QCoro::Task<Json> LaravelIntegrationsApi::connectStore(Json body) {
    return awaitObjectOrEmpty(backend_.post(kStores, std::move(body)));
}

// The action travels in the body, so it needs no path encoding and is sent as given; only the
// store id becomes part of the path.
QCoro::Task<Json> LaravelIntegrationsApi::validateStore(const QString& storeId, const QString& action) {
    Json body = Json::object();
    body["action"] = action.toStdString();
    return awaitObjectOrEmpty(backend_.post(memberPath(kStores, storeId, u"/validate"_s), std::move(body)));
}

// Gives the number under "synced" in the answer, not the stores or orders themselves.
QCoro::Task<qint64> LaravelIntegrationsApi::syncStore(const QString& storeId) {
    return awaitObjectOrEmptyCount(backend_.post(LaravelApiEndpoints::integrationStoreSync(storeId)), "synced");
}

QCoro::Task<QList<Json>> LaravelIntegrationsApi::orders(const QString& storeId) {
    return awaitObjectList(backend_.get(memberPath(kStores, storeId, u"/orders"_s)));
}

QCoro::Task<QString> LaravelIntegrationsApi::delegateOrder(const QString& storeId, const QString& orderId, Json body) {
    // The suffix holds several segments, so the order id is encoded by itself while the slashes
    // around it stay: "a/b" gives "/orders/a%2Fb/delegate". An empty id, "." or ".." throws
    // InvalidPathSegment here, before anything is sent.
    const auto order = u"/orders/"_s + pathSegment(orderId) + u"/delegate"_s;
    return awaitObjectOrEmptyId(backend_.post(memberPath(kStores, storeId, order), std::move(body)), "shipment_id");
}

QCoro::Task<QList<Json>> LaravelIntegrationsApi::storeDeliveries(const QString& storeId) {
    // One request with a fixed limit and no page number: deliveries beyond what the backend
    // returns for it are not fetched.
    QueryParams query{{u"limit"_s, u"100"_s}};
    return awaitObjectList(backend_.get(memberPath(kStores, storeId, u"/deliveries"_s), std::move(query)));
}

// Addresses a delivery below its store, while retryPartnerWebhook posts below kWebhookDeliveries,
// so the two ids are not interchangeable. The delivery id is encoded before it joins the suffix,
// as in delegateOrder.
QCoro::Task<Json> LaravelIntegrationsApi::replayWebhookDelivery(const QString& storeId, const QString& deliveryId) {
    const auto delivery = u"/deliveries/"_s + pathSegment(deliveryId) + u"/replay"_s;
    return awaitObjectOrEmpty(backend_.post(memberPath(kStores, storeId, delivery)));
}

QCoro::Task<QString> LaravelIntegrationsApi::startShopifyOAuth(Json body) {
    return authorizationUrlOf(
        backend_.post(u"/api/v1/integrations/shopify/oauth/start"_s, std::move(body)));
}

}  // namespace tarvo
