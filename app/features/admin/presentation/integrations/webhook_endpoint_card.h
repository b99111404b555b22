#pragma once

#include "features/admin/data/models/partner_webhook_endpoint.h"

#include <functional>

class QWidget;

namespace tarvo {

// One endpoint of the webhooks tab: its name with the enabled or disabled tag, its address, its events,
// and a menu that switches it (`onToggle` with the new flag) or edits it (`onEdit`). Its texts are made
// in the interface language, so a language switch draws it again.
QWidget* webhookEndpointCard(const PartnerWebhookEndpoint& endpoint, std::function<void(bool active)> onToggle,
                             std::function<void()> onEdit);

}  // namespace tarvo
