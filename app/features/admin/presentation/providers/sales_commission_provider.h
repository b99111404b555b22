#pragma once

#include "core/utils/json.h"
#include "framework/state/family.h"
#include "framework/state/future_provider.h"

#include <QtCore/QList>
#include <optional>

namespace tarvo {

// The sales agents, their merchant assignments and the commissions they earned, as the backend's rows
// in its order; dropped at sign-out. A reader that needs them fresh invalidates them first.

// GET /api/v1/sales-agents: the objects of the answer's "data" list.
extern const FutureProvider<QList<Json>> salesAgentsProvider;
// GET /api/v1/sales-commissions?limit=500: the objects of "data", or of "data"."data" when "data" is an
// object.
extern const FutureProvider<QList<Json>> salesCommissionEntriesProvider;
// No request: always an empty list; invalidated with the others after an assignment is posted.
extern const FutureProvider<QList<Json>> salesAssignmentsProvider;
// No request: always no row.
extern const FutureProviderFamily<std::optional<Json>, QString> activeMerchantSalesAssignmentProvider;

// The objects of the "data" list of an answer the finance API has unwrapped (so "data"."data" arrives
// as "data"); any other shape is none.
QList<Json> commissionEntriesOf(const Json& unwrapped);

}  // namespace tarvo
