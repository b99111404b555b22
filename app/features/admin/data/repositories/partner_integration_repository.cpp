/*
 * Turns calls for partner keys, webhook endpoints, deliveries and request logs into backend
 * requests, and the JSON answers into typed records. Each request method is a coroutine that makes
 * its own API object on LaravelScope::backend(), so none is kept between calls. Lists go through
 * readPartnerRecords, except the request log, which readApiLogs parses and filters on another
 * thread. Request parameters are taken by value because a suspended coroutine can outlive the
 * arguments of its caller.
 */
#include "features/admin/data/repositories/partner_integration_repository.h"

#include "core/network/laravel/apis/laravel_integrations_api.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/utils/iso_date_time.h"
#include "framework/async/run_off_thread.h"

namespace tarvo {

namespace {

// One now serves all rows, so records of the same answer that need the clock share one time.
// Record has to offer a static fromJson that takes a row and a time.
template <typename Record>
QList<Record> readPartnerRecords(const QList<Json>& rows, const QDateTime& now) {
    QList<Record> records;
    records.reserve(rows.size());
    for (const Json& row : rows) records.append(Record::fromJson(row, now));
    return records;
}

}  // namespace

PartnerIntegrationRepository::PartnerIntegrationRepository(std::function<QDateTime()> clock)
    : clock_(std::move(clock)) {}

// Calling an empty std::function would throw std::bad_function_call, so the system's local time
// stands in when no clock was given.
QDateTime PartnerIntegrationRepository::now() const { return clock_ ? clock_() : QDateTime::currentDateTime(); }

QCoro::Task<QList<PartnerApiKey>> PartnerIntegrationRepository::getApiKeys() const {
    const QList<Json> rows = co_await LaravelIntegrationsApi(LaravelScope::backend()).apiKeys();
    co_return readPartnerRecords<PartnerApiKey>(rows, now());
}

QCoro::Task<PartnerCreatedApiKey> PartnerIntegrationRepository::createApiKey(QString name, QStringList scopes,
                                                                             std::optional<QDateTime> expiresAt) const {
    Json body = Json::object();
    body["name"] = name;
    body["scopes"] = scopes;
    if (expiresAt) body["expires_at"] = localIsoDateTime(*expiresAt);
    const Json created = co_await LaravelIntegrationsApi(LaravelScope::backend()).createApiKey(std::move(body));
    co_return PartnerCreatedApiKey::fromJson(created);
}

QCoro::Task<void> PartnerIntegrationRepository::revokeApiKey(QString keyId) const {
    co_await LaravelIntegrationsApi(LaravelScope::backend()).revokeApiKey(keyId);
}

QCoro::Task<QList<PartnerWebhookEndpoint>> PartnerIntegrationRepository::getWebhookEndpoints() const {
    const QList<Json> rows = co_await LaravelIntegrationsApi(LaravelScope::backend()).webhookEndpoints();
    co_return readPartnerRecords<PartnerWebhookEndpoint>(rows, now());
}

QCoro::Task<PartnerWebhookEndpoint> PartnerIntegrationRepository::createWebhookEndpoint(WebhookEndpointDraft draft) const {
    Json body = Json::object();
    body["name"] = draft.name;
    body["url"] = draft.url;
    body["subscribed_events"] = draft.subscribedEvents;
    // Without it the backend could not sign what it sends with the secret the user was shown.
    body["signing_secret"] = draft.signingSecret;
    const Json created = co_await LaravelIntegrationsApi(LaravelScope::backend()).createWebhookEndpoint(std::move(body));
    co_return PartnerWebhookEndpoint::fromJson(created, now());
}

QCoro::Task<PartnerWebhookEndpoint> PartnerIntegrationRepository::updateWebhookEndpoint(
    QString endpointId, WebhookEndpointChange change) const {
    Json body = Json::object();
    // Each optional is tested for presence, not for its value: isActive = false is still sent as
    // "is_active": false, and an empty name or event list is sent too, while nullopt leaves the
    // key out.
    if (change.name) body["name"] = *change.name;
    if (change.url) body["url"] = *change.url;
    if (change.subscribedEvents) body["subscribed_events"] = *change.subscribedEvents;
    if (change.isActive) body["is_active"] = *change.isActive;
    if (change.signingSecret) body["signing_secret"] = *change.signingSecret;
    const Json updated =
        co_await LaravelIntegrationsApi(LaravelScope::backend()).updateWebhookEndpoint(endpointId, std::move(body));
    co_return PartnerWebhookEndpoint::fromJson(updated, now());
}

QCoro::Task<QList<PartnerWebhookDelivery>> PartnerIntegrationRepository::getWebhookDeliveries(
    std::optional<QString> status) const {
    Json filters = Json::object();
    if (status) filters["status"] = *status;
    filters["limit"] = "50";
    const QList<Json> rows = co_await LaravelIntegrationsApi(LaravelScope::backend()).webhookEndpointDeliveries(filters);
    co_return readPartnerRecords<PartnerWebhookDelivery>(rows, now());
}

QCoro::Task<void> PartnerIntegrationRepository::retryWebhookDelivery(QString deliveryId) const {
    co_await LaravelIntegrationsApi(LaravelScope::backend()).retryPartnerWebhook(deliveryId);
}

QList<PartnerApiLog> PartnerIntegrationRepository::readApiLogs(const QList<Json>& rows,
                                                               const std::optional<QString>& apiKeyId,
                                                               const QDateTime& now) {
    QList<PartnerApiLog> logs;
    logs.reserve(rows.size());
    // Every row is read, so an unreadable one fails the list whichever key is chosen.
    for (const Json& row : rows) {
        PartnerApiLog log = PartnerApiLog::fromJson(row, now);
        // Filtering keeps the order: with rows of keys a, b, a and apiKeyId "a", the first and
        // third stay. The comparison reads log before it is moved from.
        if (!apiKeyId || log.apiKeyId == apiKeyId) logs.append(std::move(log));
    }
    return logs;
}

QCoro::Task<QList<PartnerApiLog>> PartnerIntegrationRepository::getApiLogs(std::optional<QString> apiKeyId) const {
    QList<Json> rows = co_await LaravelIntegrationsApi(LaravelScope::backend()).apiLogs();
    // The capture takes its own rows, key id and time, so the worker thread touches nothing of
    // this object. now() runs here, before the hand-over, which keeps a caller's clock off the
    // worker. Because readApiLogs is static, the lambda needs no this.
    co_return co_await runOffThread([rows = std::move(rows), apiKeyId, now = now()] {
        return readApiLogs(rows, apiKeyId, now);
    });
}

}  // namespace tarvo
