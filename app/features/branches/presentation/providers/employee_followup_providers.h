#pragma once

#include "core/utils/json.h"
#include "features/branches/data/models/followup_shipment_query.h"
#include "framework/state/future_provider.h"
#include "framework/state/provider.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <memory>

namespace tarvo {

class EmployeeFollowupRepository;

// The follow-up repository, made afresh for each signed-in user so that nothing cached over it outlives them.
extern const Provider<std::shared_ptr<const EmployeeFollowupRepository>> employeeFollowupRepositoryProvider;
// The branch summary rows of the signed-in account.
extern const FutureProvider<QList<Json>> followupSummaryProvider;
// The shipment rows of one key; equal keys share one read.
extern const FutureProviderFamily<QList<Json>, FollowupShipmentQuery> followupShipmentsProvider;
// The branch ids one person (the profile id) follows.
extern const FutureProviderFamily<QList<qint64>, QString> employeeFollowupHubIdsProvider;

}  // namespace tarvo
