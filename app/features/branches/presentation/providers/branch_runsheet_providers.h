#pragma once

#include "features/branches/data/models/branch_page_result.h"
#include "features/branches/data/models/branch_runsheet_models.h"
#include "framework/state/future_provider.h"
#include "framework/state/notifier_provider.h"
#include "framework/state/provider.h"

#include <QtCore/QString>
#include <memory>

namespace tarvo {

class BranchRunsheetRepository;

// The one runsheet repository; it holds nothing, so it never changes.
extern const Provider<std::shared_ptr<const BranchRunsheetRepository>> branchRunsheetRepositoryProvider;

// One value of a branch's runsheet list that outlives its tab: set by the tab, read by the list.
template <typename T>
class BranchRunsheetSetting : public Notifier<T> {
public:
    explicit BranchRunsheetSetting(T initial) : initial_(std::move(initial)) {}
    void set(T value) { this->setState(std::move(value)); }

protected:
    T build() override { return initial_; }

private:
    T initial_;
};
// The filter (at first `all`), page (at first 1) and search (at first empty) of each branch's list, by
// branch id, for the whole process.
extern const NotifierProviderFamily<BranchRunsheetSetting<BranchRunsheetFilter>, qint64> branchRunsheetFilterProvider;
extern const NotifierProviderFamily<BranchRunsheetSetting<qint64>, qint64> branchRunsheetPageProvider;
extern const NotifierProviderFamily<BranchRunsheetSetting<QString>, qint64> branchRunsheetSearchProvider;

// The runsheets of a branch (the key) for its workspace tab. Each waits for the branch's access decision
// and follows it: unless authorized, the empty page or summary without a request. The list follows the
// branch's filter, page and search. The workspace's refresh and runsheet creation invalidate them for
// their branch.
extern const FutureProviderFamily<BranchPageResult<BranchRunsheetItem>, qint64> branchRunsheetListProvider;
extern const FutureProviderFamily<BranchRunsheetSummary, qint64> branchRunsheetSummaryProvider;

}  // namespace tarvo
