#pragma once

#include "features/branches/data/models/branch_courier_item.h"
#include "framework/state/future_provider.h"
#include "framework/state/provider.h"

#include <QtCore/QList>
#include <memory>

namespace tarvo {

class BranchCourierRepository;

// The one branch couriers repository; it holds nothing, so it never changes.
extern const Provider<std::shared_ptr<const BranchCourierRepository>> branchCourierRepositoryProvider;
// The couriers of a branch (the key) with their workload; empty without a request unless the branch's
// access decision authorizes the user, and read again whenever that decision is.
extern const FutureProviderFamily<QList<BranchCourierItem>, qint64> branchCouriersListProvider;

}  // namespace tarvo
