/*
 * Puts the branch access decision in front of the warehouse reads. Each family awaits the decision
 * of its hub and only then calls the repository, and because the decision is watched, a new one
 * leads to a new read. The helper at the end is for callers that have changed the warehouse.
 */
#include "features/branches/presentation/providers/branch_warehouse_providers.h"

#include "core/utils/state_error.h"
#include "features/branches/data/repositories/branch_warehouse_repository.h"
#include "features/branches/presentation/providers/branch_workspace_providers.h"
#include "framework/state/provider_container.h"

namespace tarvo {

const Provider<std::shared_ptr<const BranchWarehouseRepository>> branchWarehouseRepositoryProvider([](Ref&) {
    return std::make_shared<const BranchWarehouseRepository>();
});

const FutureProviderFamily<BranchWarehouseSummary, qint64> branchWarehouseSummaryProvider(
    [](Ref& ref, const qint64& hubId) -> QCoro::Task<BranchWarehouseSummary> {
        // The local shared_ptr lives in the coroutine frame, so the repository outlives both
        // awaits below.
        const auto repository = ref.watch(branchWarehouseRepositoryProvider);
        const BranchAccessDecision decision = co_await ref.watch(branchAccessDecisionProvider(hubId).future());
        if (!decision.isAuthorized())
            throw StateError(u"Cannot load warehouse summary for unauthorized branch "_s + QString::number(hubId));
        co_return co_await repository->fetchWarehouseSummary(hubId);
    });

const FutureProviderFamily<BranchPageResult<BranchWarehouseShipmentItem>, BranchWarehouseQuery>
    branchWarehouseShipmentsProvider([](Ref& ref, const BranchWarehouseQuery& query)
                                         -> QCoro::Task<BranchPageResult<BranchWarehouseShipmentItem>> {
        const auto repository = ref.watch(branchWarehouseRepositoryProvider);
        const BranchAccessDecision decision = co_await ref.watch(branchAccessDecisionProvider(query.hubId).future());
        // Throwing puts the provider into its error state, so a refusal can't be mistaken for a
        // warehouse with no shipments.
        if (!decision.isAuthorized())
            throw StateError(u"Cannot load warehouse shipments for unauthorized branch "_s +
                             QString::number(query.hubId));
        co_return co_await repository->fetchWarehouseShipments(query.hubId, query.page, query.queue, query.search);
    });

// A hub id is the whole key of the two entries dropped here. A shipment page is also keyed by
// queue, search and page, so the id alone can't name the cached pages.
void invalidateBranchWarehouseAfterMutation(ProviderContainer& container, qint64 hubId) {
    container.invalidate(branchWarehouseSummaryProvider(hubId));
    container.invalidate(branchOverviewStatsProvider(hubId));
}

}  // namespace tarvo
