#pragma once

#include "features/admin/data/models/partner_api_key.h"
#include "features/admin/data/models/partner_api_log.h"
#include "features/admin/data/models/partner_webhook_delivery.h"
#include "features/admin/data/models/partner_webhook_endpoint.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <qcoro/qcorotask.h>
#include <functional>
#include <optional>

namespace tarvo {

// A new webhook endpoint as the dialog collects it.
struct WebhookEndpointDraft {
    QString name;
    QString signingSecret;
    QStringList subscribedEvents;
    QString url;
};

// What an endpoint update changes; what is none stays as it is.
struct WebhookEndpointChange {
    std::optional<bool> isActive;
    std::optional<QString> name;
    std::optional<QString> signingSecret;
    std::optional<QStringList> subscribedEvents;
    std::optional<QString> url;
};

// The company's partner API keys, webhook endpoints with their deliveries, and the partner request log,
// over the backend. Holds no state but the clock that times records without a creation time. Lists are
// the answer's "data" objects in order (others skipped, no list gives none); one unreadable record
// fails the whole list with TypeError. Backend failures reach the caller unchanged. Ids go into paths
// as one encoded segment each. Signing secrets and new keys go to the backend and the caller only.
class PartnerIntegrationRepository {
public:
    explicit PartnerIntegrationRepository(std::function<QDateTime()> clock = {});

    QCoro::Task<QList<PartnerApiKey>> getApiKeys() const;
    // "expires_at" goes only with an expiry, as local ISO 8601 with milliseconds.
    QCoro::Task<PartnerCreatedApiKey> createApiKey(QString name, QStringList scopes,
                                                   std::optional<QDateTime> expiresAt) const;
    QCoro::Task<void> revokeApiKey(QString keyId) const;

    QCoro::Task<QList<PartnerWebhookEndpoint>> getWebhookEndpoints() const;
    // Sends "name", "url", "subscribed_events" and "signing_secret".
    QCoro::Task<PartnerWebhookEndpoint> createWebhookEndpoint(WebhookEndpointDraft draft) const;
    // Sends only what the change gives ("signing_secret" for a new secret); an empty change sends {}.
    QCoro::Task<PartnerWebhookEndpoint> updateWebhookEndpoint(QString endpointId, WebhookEndpointChange change) const;
    // The latest deliveries of every endpoint, at most 50, of that status or of any.
    QCoro::Task<QList<PartnerWebhookDelivery>> getWebhookDeliveries(std::optional<QString> status) const;
    QCoro::Task<void> retryWebhookDelivery(QString deliveryId) const;

    // The partner requests in the answer's order; with a key id, only the rows made with that key. The
    // rows are read off the UI thread.
    QCoro::Task<QList<PartnerApiLog>> getApiLogs(std::optional<QString> apiKeyId) const;

    // The log rows of an answer's list, as getApiLogs keeps them.
    static QList<PartnerApiLog> readApiLogs(const QList<Json>& rows, const std::optional<QString>& apiKeyId,
                                            const QDateTime& now);

private:
    QDateTime now() const;

    std::function<QDateTime()> clock_;
};

}  // namespace tarvo
