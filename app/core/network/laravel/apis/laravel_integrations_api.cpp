/*
 * Sends the requests for WhatsApp, API keys, webhooks and stores, and shapes each answer into a
 * list, an object, a count, an id or nothing. No method here is a coroutine: path, query and body
 * are built during the call, so reference parameters are read before it returns and a refused id
 * throws at the call instead of failing the task. The returned tasks come from the backend itself
 * or from free coroutines that own the pending request.
 */
#include "core/network/laravel/apis/laravel_integrations_api.h"

#include "core/network/laravel/apis/laravel_api_endpoints.h"
#include "core/network/laravel/laravel_answer_shapes.h"
#include "core/network/laravel/laravel_answer_tasks.h"
#include "core/network/laravel/laravel_query_encoding.h"
#include "core/network/laravel/laravel_tarvo_backend.h"
#include "core/utils/state_error.h"

namespace tarvo {

namespace {
// An answer whose "data" is no object is reduced to an empty one, gives an empty address and so
// ends in the same StateError as a missing field. A failure of the request itself passes through
// unchanged.
QCoro::Task<QString> authorizationUrlOf(QCoro::Task<Json> pending) {
    const auto address = idField(objectOrEmpty(co_await std::move(pending)), "authorizationUrl");
    if (address.isEmpty()) throw StateError(u"Invalid Shopify OAuth response"_s);
    co_return address;
}
}  // namespace

QCoro::Task<QList<Json>> LaravelIntegrationsApi::whatsappTemplates(const std::optional<QString>& companyId) {
    std::optional<QueryParams> query;
    // Only an absent id leaves the query out; an id that is present but empty still makes a
    // "company_id" entry.
    if (companyId) query = QueryParams{{u"company_id"_s, *companyId}};
    return awaitObjectList(backend_.get(endpoints::whatsappTemplates.collection(), std::move(query)));
}

QCoro::Task<Json> LaravelIntegrationsApi::storeWhatsappTemplate(Json body) {
    return awaitObjectOrEmpty(backend_.post(endpoints::whatsappTemplates.collection(), std::move(body)));
}

// All gateway operations share one path; which one is meant travels in the body, not in the
// address.
QCoro::Task<Json> LaravelIntegrationsApi::whatsappGateway(Json command) {
    return awaitObjectOrEmpty(backend_.post(endpoints::whatsappGateway.collection(), std::move(command)));
}

QCoro::Task<Json> LaravelIntegrationsApi::getWhatsappCloudSettings(const QString& companyId) {
    QueryParams query{{u"company_id"_s, companyId}};
    return awaitObjectOrEmpty(backend_.get(endpoints::whatsappCloudSettings.collection(), std::move(query)));
}

QCoro::Task<Json> LaravelIntegrationsApi::updateWhatsappCloudSettings(Json body) {
    return awaitObjectOrEmpty(backend_.put(endpoints::whatsappCloudSettings.collection(), std::move(body)));
}

QCoro::Task<Json> LaravelIntegrationsApi::testWhatsappCloudApi(Json body) {
    // An unwrapped answer such as {"ok": true} reaches the caller as it is; the object-or-empty
    // reader used elsewhere would turn it into {}.
    return awaitObjectOrWhole(backend_.post(endpoints::whatsappCloudApiTest.collection(), std::move(body)));
}

QCoro::Task<QList<Json>> LaravelIntegrationsApi::apiKeys() {
    return awaitObjectList(backend_.get(endpoints::integrationApiKeys.collection()));
}

QCoro::Task<Json> LaravelIntegrationsApi::createApiKey(Json body) {
    return awaitObjectOrEmpty(backend_.post(endpoints::integrationApiKeys.collection(), std::move(body)));
}

QCoro::Task<void> LaravelIntegrationsApi::revokeApiKey(const QString& keyId) {
    // The backend's own task is returned directly, as there is no answer to shape.
    return backend_.deleteResource(endpoints::integrationApiKeys.member(keyId));
}

QCoro::Task<QList<Json>> LaravelIntegrationsApi::apiLogs() {
    return awaitObjectList(backend_.get(endpoints::integrationApiLogs.collection(), QueryParams{}));
}

QCoro::Task<QList<Json>> LaravelIntegrationsApi::webhookEndpoints() {
    return awaitObjectList(backend_.get(endpoints::webhookEndpoints.collection()));
}

QCoro::Task<Json> LaravelIntegrationsApi::createWebhookEndpoint(Json body) {
    return awaitObjectOrEmpty(backend_.post(endpoints::webhookEndpoints.collection(), std::move(body)));
}

QCoro::Task<Json> LaravelIntegrationsApi::updateWebhookEndpoint(const QString& endpointId, Json body) {
    return awaitObjectOrEmpty(backend_.patch(endpoints::webhookEndpoints.member(endpointId), std::move(body)));
}

QCoro::Task<QList<Json>> LaravelIntegrationsApi::webhookEndpointDeliveries(const Json& filters) {
    // The filters also give the row limit, so a backend that returns more rows than asked for does
    // not lengthen the list.
    return awaitObjectListUpTo(backend_.get(endpoints::webhookDeliveries.collection(), filtersToQuery(filters)),
                               askedRows(filters));
}

QCoro::Task<void> LaravelIntegrationsApi::retryPartnerWebhook(const QString& deliveryId) {
    // The content of the answer is dropped; the caller learns only whether the request finished or
    // failed.
    return awaitAndDrop(backend_.post(endpoints::webhookDeliveries.memberAction(deliveryId, u"retry"_s)));
}

QCoro::Task<QList<Json>> LaravelIntegrationsApi::stores() {
    return awaitObjectList(backend_.get(endpoints::integrationStores.collection()));
}

QCoro::Task<Json> LaravelIntegrationsApi::connectStore(Json body) {
    return awaitObjectOrEmpty(backend_.post(endpoints::integrationStores.collection(), std::move(body)));
}

// The path ends in "validate" for every kind of store; the action in the body tells them apart.
QCoro::Task<Json> LaravelIntegrationsApi::validateStore(const QString& storeId, const QString& action) {
    Json body = Json::object();
    body["action"] = action;
    return awaitObjectOrEmpty(
        backend_.post(endpoints::integrationStores.memberAction(storeId, u"validate"_s), std::move(body)));
}

QCoro::Task<qint64> LaravelIntegrationsApi::syncStore(const QString& storeId) {
    // The count is looked up inside the "data" object, so a "synced" beside "data" is not seen.
    return awaitObjectOrEmptyCount(
        backend_.post(endpoints::integrationStores.memberAction(storeId, u"sync"_s)), "synced");
}

QCoro::Task<QList<Json>> LaravelIntegrationsApi::orders(const QString& storeId) {
    return awaitObjectList(backend_.get(endpoints::integrationStores.memberAction(storeId, u"orders"_s)));
}

QCoro::Task<QString> LaravelIntegrationsApi::delegateOrder(const QString& storeId, const QString& orderId, Json body) {
    // Orders are a resource nested under the store: store "s1" and order "o9" give a path ending
    // in s1/orders/o9/delegate. Both ids are checked as path segments while the path is built, so
    // a bad one throws before anything is sent.
    const auto orders = endpoints::integrationStores.memberResource(storeId, u"orders"_s);
    return awaitObjectOrEmptyId(backend_.post(orders.memberAction(orderId, u"delegate"_s), std::move(body)),
                                "shipment_id");
}

QCoro::Task<QList<Json>> LaravelIntegrationsApi::storeDeliveries(const QString& storeId, int limit) {
    QueryParams query{{u"limit"_s, QString::number(limit)}};
    // Must be read before the query is moved into the request. Written inside the call below it
    // could see an emptied query, because the order in which arguments are evaluated is not fixed.
    // With the default limit of 100, a longer answer is cut to 100 rows.
    const qsizetype asked = askedRows(query);
    return awaitObjectListUpTo(
        backend_.get(endpoints::integrationStores.memberAction(storeId, u"deliveries"_s), std::move(query)), asked);
}

QCoro::Task<Json> LaravelIntegrationsApi::replayWebhookDelivery(const QString& storeId, const QString& deliveryId) {
    // Nested under the store like the orders in delegateOrder, so the delivery is addressed
    // through the store it belongs to.
    const auto deliveries = endpoints::integrationStores.memberResource(storeId, u"deliveries"_s);
    return awaitObjectOrEmpty(backend_.post(deliveries.memberAction(deliveryId, u"replay"_s)));
}

// The request starts here; the check for a usable address runs later, inside the returned task.
QCoro::Task<QString> LaravelIntegrationsApi::startShopifyOAuth(Json body) {
    return authorizationUrlOf(backend_.post(endpoints::shopifyOAuthStart.collection(), std::move(body)));
}

}  // namespace tarvo
