#pragma once

#include "features/admin/data/models/partner_api_key.h"
#include "features/admin/data/models/partner_api_log.h"
#include "features/admin/data/models/partner_webhook_delivery.h"
#include "features/admin/data/models/partner_webhook_endpoint.h"
#include "framework/state/future_provider.h"
#include "framework/state/provider.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QList>
#include <memory>
#include <optional>

namespace tarvo {

class PartnerIntegrationRepository;

// A member of the delivery log: the endpoint is not passed on (every member lists all endpoints), the
// status is the log's filter (none for every status).
struct WebhookDeliveriesKey {
    std::optional<QString> endpointId;
    std::optional<QString> status;
    friend bool operator==(const WebhookDeliveriesKey&, const WebhookDeliveriesKey&) = default;
};

inline size_t qHash(const WebhookDeliveriesKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.endpointId.value_or(QString()), key.endpointId.has_value(),
                      key.status.value_or(QString()), key.status.has_value());
}

// The partner integration repository of the signed-in user, made afresh at every sign-in and sign-out,
// so the lists below are dropped with it and never shown to another session.
extern const Provider<std::shared_ptr<const PartnerIntegrationRepository>> partnerIntegrationRepositoryProvider;
// The lists of the integrations page. Each is kept while a tab shows it; the tab releases it when it
// goes, so showing the tab again reads it afresh.
extern const FutureProvider<QList<PartnerApiKey>> partnerApiKeysProvider;
extern const FutureProvider<QList<PartnerWebhookEndpoint>> partnerWebhookEndpointsProvider;
extern const FutureProviderFamily<QList<PartnerWebhookDelivery>, WebhookDeliveriesKey> partnerWebhookDeliveriesProvider;
// The partner request log, of one key (its id) or of every key (none).
extern const FutureProviderFamily<QList<PartnerApiLog>, std::optional<QString>> partnerApiLogsProvider;

}  // namespace tarvo
