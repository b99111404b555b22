#pragma once

#include "features/ecommerce/data/models/ecommerce_integration.h"
#include "features/ecommerce/data/models/ecommerce_order.h"
#include "features/ecommerce/data/models/ecommerce_webhook_delivery.h"
#include "framework/state/future_provider.h"
#include "framework/state/provider.h"

#include <QtCore/QList>
#include <memory>

namespace tarvo {

class EcommerceRepository;

// The one store repository, made afresh at every sign-in and sign-out, so the three lists below are
// dropped with it and never shown to another account.
extern const Provider<std::shared_ptr<const EcommerceRepository>> ecommerceRepositoryProvider;

// Kept between visits until invalidated. The order and delivery lists read the stores themselves, so
// invalidating the stores does not reload them.
extern const FutureProvider<QList<EcommerceIntegration>> ecommerceIntegrationsProvider;
extern const FutureProvider<QList<EcommerceOrder>> ecommerceOrdersProvider;
extern const FutureProvider<QList<EcommerceWebhookDelivery>> ecommerceWebhookDeliveriesProvider;

}  // namespace tarvo
