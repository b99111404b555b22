#pragma once

#include "features/branches/data/models/branch_page_result.h"
#include "features/branches/data/models/branch_warehouse_models.h"
#include "framework/state/future_provider.h"
#include "framework/state/provider.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QString>
#include <memory>

namespace tarvo {

class BranchWarehouseRepository;
class ProviderContainer;

// One page of a branch warehouse's queue; equal over all five fields, as its hash.
struct BranchWarehouseQuery {
    qint64 hubId = 0;
    BranchWarehouseQueue queue = BranchWarehouseQueue::all;
    QString search;  // trimmed
    int page = 1;
    int pageSize = 20;

    friend bool operator==(const BranchWarehouseQuery&, const BranchWarehouseQuery&) = default;
};
inline size_t qHash(const BranchWarehouseQuery& query, size_t seed = 0) {
    return qHashMulti(seed, query.hubId, int(query.queue), query.search, query.page, query.pageSize);
}

// The one warehouse repository; it holds nothing, so it never changes.
extern const Provider<std::shared_ptr<const BranchWarehouseRepository>> branchWarehouseRepositoryProvider;

// A branch warehouse's counters by hub id, and its shipment pages. Each waits for the branch's access
// decision and follows it; unless authorized it fails with StateError and sends nothing.
extern const FutureProviderFamily<BranchWarehouseSummary, qint64> branchWarehouseSummaryProvider;
extern const FutureProviderFamily<BranchPageResult<BranchWarehouseShipmentItem>, BranchWarehouseQuery>
    branchWarehouseShipmentsProvider;

// After a merchant intake: the hub's warehouse summary and overview counters are read again; its pages
// are left to the caller.
void invalidateBranchWarehouseAfterMutation(ProviderContainer& container, qint64 hubId);

}  // namespace tarvo
