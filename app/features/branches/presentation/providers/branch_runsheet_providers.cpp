/*
 * Supplies a branch's runsheet list and summary, together with the filter, page and search that
 * steer the list. A screen sets one of these settings, the list provider watching it runs again,
 * and the repository gets all three in one request. The summary depends on the access decision and
 * the repository, not on the settings.
 */
#include "features/branches/presentation/providers/branch_runsheet_providers.h"

#include "features/branches/data/repositories/branch_runsheet_repository.h"
#include "features/branches/presentation/providers/branch_workspace_providers.h"

namespace tarvo {

const Provider<std::shared_ptr<const BranchRunsheetRepository>> branchRunsheetRepositoryProvider([](Ref&) {
    return std::make_shared<const BranchRunsheetRepository>();
});

// The three settings are separate notifiers, so setting one leaves the others as they are. A new
// filter set while the page is 3 asks for page 3 of that filter.
const NotifierProviderFamily<BranchRunsheetSetting<BranchRunsheetFilter>, qint64> branchRunsheetFilterProvider(
    [](const qint64&) {
        return std::make_unique<BranchRunsheetSetting<BranchRunsheetFilter>>(BranchRunsheetFilter::all);
    });

// Pages count from 1, and the number reaches the repository unchanged.
const NotifierProviderFamily<BranchRunsheetSetting<qint64>, qint64> branchRunsheetPageProvider([](const qint64&) {
    return std::make_unique<BranchRunsheetSetting<qint64>>(1);
});

const NotifierProviderFamily<BranchRunsheetSetting<QString>, qint64> branchRunsheetSearchProvider([](const qint64&) {
    return std::make_unique<BranchRunsheetSetting<QString>>(QString());
});

// The decision is awaited before the settings are watched. While the branch is not authorized, a
// change of filter, page or search therefore does not run the list again.
const FutureProviderFamily<BranchPageResult<BranchRunsheetItem>, qint64> branchRunsheetListProvider(
    [](Ref& ref, const qint64& branchId) -> QCoro::Task<BranchPageResult<BranchRunsheetItem>> {
        const BranchAccessDecision decision = co_await ref.watch(branchAccessDecisionProvider(branchId).future());
        // An unauthorized branch looks like one without runsheets; no error is raised.
        if (!decision.isAuthorized()) co_return BranchPageResult<BranchRunsheetItem>::empty();
        // These watches come after the await, so they take the values current when the decision
        // arrives, not those from when the load began.
        const BranchRunsheetFilter filter = ref.watch(branchRunsheetFilterProvider(branchId));
        const qint64 page = ref.watch(branchRunsheetPageProvider(branchId));
        const QString search = ref.watch(branchRunsheetSearchProvider(branchId));
        const auto repository = ref.watch(branchRunsheetRepositoryProvider);
        co_return co_await repository->fetchBranchRunsheets(filter, branchId, page, search);
    });

// Turning a page or typing a search does not load the summary again, because it watches none of
// the settings.
const FutureProviderFamily<BranchRunsheetSummary, qint64> branchRunsheetSummaryProvider(
    [](Ref& ref, const qint64& branchId) -> QCoro::Task<BranchRunsheetSummary> {
        const BranchAccessDecision decision = co_await ref.watch(branchAccessDecisionProvider(branchId).future());
        // The default-constructed summary stands for a branch the user may not see, in line with
        // the list's empty page.
        if (!decision.isAuthorized()) co_return BranchRunsheetSummary{};
        const auto repository = ref.watch(branchRunsheetRepositoryProvider);
        co_return co_await repository->fetchBranchRunsheetSummary(branchId);
    });

}  // namespace tarvo
