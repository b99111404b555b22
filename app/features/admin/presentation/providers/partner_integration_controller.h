#pragma once

#include "features/admin/data/models/partner_api_key.h"
#include "features/admin/data/models/partner_webhook_endpoint.h"
#include "features/admin/data/repositories/partner_integration_repository.h"
#include "framework/state/controller.h"
#include "framework/state/notifier_provider.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <qcoro/qcorotask.h>
#include <optional>

namespace tarvo {

// Every change of the integrations page. Each action returns its own outcome to its caller and never
// throws; the shared state (idle, loading, error) follows whichever finished last and holds no value,
// so a new key's secret stays with the caller. Only a change that succeeded reloads the list it changed.
class PartnerIntegrationController : public Controller<> {
public:
    // Reloads the keys.
    QCoro::Task<ActionOutcome<PartnerCreatedApiKey>> createApiKey(QString name, QStringList scopes,
                                                                  std::optional<QDateTime> expiresAt);
    QCoro::Task<ActionOutcome<>> revokeApiKey(QString keyId);
    // Reloads the endpoints.
    QCoro::Task<ActionOutcome<PartnerWebhookEndpoint>> createWebhookEndpoint(WebhookEndpointDraft draft);
    QCoro::Task<ActionOutcome<PartnerWebhookEndpoint>> updateWebhookEndpoint(QString endpointId,
                                                                             WebhookEndpointChange change);
    // Reloads every member of the delivery log, whatever its filter.
    QCoro::Task<ActionOutcome<>> retryWebhookDelivery(QString deliveryId);
};

extern const NotifierProvider<PartnerIntegrationController> partnerIntegrationControllerProvider;

}  // namespace tarvo
