#pragma once

#include "features/branches/data/models/branch_employee_roster.h"
#include "framework/state/future_provider.h"
#include "framework/state/notifier.h"
#include "framework/state/notifier_provider.h"
#include "framework/state/provider.h"

#include <memory>

namespace tarvo {

class BranchEmployeeRepository;

// The one employees repository; it holds nothing, so it never changes.
extern const Provider<std::shared_ptr<const BranchEmployeeRepository>> branchEmployeeRepositoryProvider;

// The operation staff of a branch (the key). Without a request an empty roster unless the branch's
// access decision authorizes the user (its branch, or a placeholder "فرع #<id>", inactive, when the
// decision has none); read again whenever that decision is.
extern const FutureProviderFamily<BranchEmployeeRoster, qint64> branchEmployeesRosterProvider;

// The section the employees tab shows for a branch, remembered for the process.
class BranchEmployeeFilterNotifier : public Notifier<BranchEmployeeFilter> {
public:
    void select(BranchEmployeeFilter filter) { setState(filter); }

protected:
    BranchEmployeeFilter build() override { return BranchEmployeeFilter::all; }
};
extern const NotifierProviderFamily<BranchEmployeeFilterNotifier, qint64> branchEmployeeFilterProvider;

}  // namespace tarvo
