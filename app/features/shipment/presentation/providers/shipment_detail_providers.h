#pragma once

#include "core/providers/refresh_counters.h"
#include "core/utils/json.h"
#include "features/shipment/data/models/shipment.h"
#include "features/shipment/data/models/shipment_attempt.h"
#include "features/shipment/data/models/shipment_branch_state.h"
#include "features/shipment/data/models/shipment_custody.h"
#include "features/shipment/presentation/providers/awb_print_logs_provider.h"
#include "features/shipment/presentation/providers/shipment_timeline_notifier.h"
#include "framework/state/future_provider.h"
#include "framework/state/notifier_provider.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

struct MerchantSettlementState;

// One shipment: a merchant's own view for a merchant, the staff view for everybody else.
extern const FutureProviderFamily<std::optional<Shipment>, QString> shipmentDetailProvider;
// A shipment's timeline page by page; reloaded from the first page on every detail refresh.
extern const NotifierProviderFamily<ShipmentTimelineNotifier, QString> shipmentDetailTimelineProvider;
// A shipment's whole timeline; the shipment controller invalidates it after the changes it makes.
extern const FutureProviderFamily<QList<Json>, QString> shipmentTimelineProvider;
extern const FutureProviderFamily<QList<ShipmentAttempt>, QString> shipmentAttemptsProvider;
// Custody and courier money, read side by side.
extern const FutureProviderFamily<ShipmentMoneyCustody, QString> shipmentMoneyCustodyProvider;
extern const FutureProviderFamily<std::optional<ShipmentBranchState>, QString> shipmentBranchStateProvider;
// Keyed by the shipment ids joined with "|" (blank ones are dropped).
extern const FutureProviderFamily<QHash<QString, MerchantSettlementState>, QString>
    shipmentMerchantSettlementStatesProvider;

}  // namespace tarvo
